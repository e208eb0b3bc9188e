#include "game/bosses/BossLaserGun.h"

#include "engine/SceneObject.h"
#include "engine/animation/Animation.h"
#include "game/level/EnemyDamage.h"

using namespace engine;

void BossLaserGun::Start() {
  if (const BossPlane* plane = Plane()) TakeHealth(BaseHealth(*plane));
  damage = kBeamDamage;
  if (const FireLaserEvent* e = laserEvent.get())
    if (SceneObject* laser = e->Laser.get())
      if (SceneObject* beam = laser->Child(0))
        if (auto* hurt = beam->GetComponent<EnemyDamage>()) hurt->damage = kBeamDamage;
}

void BossLaserGun::FireAway() { InvokeRepeating("FireLaser", laserInitialTime, laserInterval); }

void BossLaserGun::FireLaser() {
  if (Animation* a = FiringAnimation()) a->Play();
}

void BossLaserGun::StopFiring() {
  CancelInvoke("FireLaser");
  if (Animation* a = FiringAnimation(); a && a->IsPlaying()) a->Stop();
  if (FireLaserEvent* e = laserEvent.get()) {
    e->dontInvertLaser = false;
    e->PullBack(e->laserShooting);
  }
  Invoke("DisableLaser_JustInCase", kDisableAfter);
}

void BossLaserGun::DisableLaser_JustInCase() {
  if (const FireLaserEvent* e = laserEvent.get()) Activate(e->Laser, false);
}
