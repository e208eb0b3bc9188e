/*
 * Runs the fire cycle common to laser guns. FireAway starts it directly, LaserArrival after
 * opening a door, and each repeat only plays the clip that the derived class supplies. StopFiring
 * cancels the timers before it deals with a beam already out.
 */
#include "game/bosses/BossLaserGun.h"

#include "engine/SceneObject.h"
#include "engine/animation/Animation.h"
#include "game/level/EnemyDamage.h"

using namespace engine;

void BossLaserGun::Start() {
  // StartedVehicle must run before BaseHealth, which reads a field that the vehicle's start
  // computation raises. Without a vehicle the health stays as it was.
  if (StartedVehicle()) TakeHealth(BaseHealth());
  damage = kBeamDamage;
  if (const FireLaserEvent* e = laserEvent.get())
    if (SceneObject* laser = e->Laser.get())
      if (SceneObject* beam = laser->Child(0))
        if (auto* hurt = beam->GetComponent<EnemyDamage>()) hurt->damage = kBeamDamage;
}

void BossLaserGun::FireAway() { StartFiring(); }

void BossLaserGun::StartFiring() { InvokeRepeating("FireLaser", laserInitialTime, laserInterval); }

void BossLaserGun::LaserArrival() {
  if (Animation* door = Door()) door->Play();
  StartFiring();
}

void BossLaserGun::FireLaser() {
  if (Animation* a = FiringAnimation()) a->Play();
}

void BossLaserGun::StopFiring() {
  CancelInvoke("FireLaser");
  CancelInvoke("LaserArrival");  // a gun that dies behind its closed door never opens it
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

Animation* BossLaserGun::AnimationAbove(int levels) const {
  const SceneObject* up = Object();
  // 0 levels means the gun's own object, 2 its grandparent; running out of parents gives null.
  for (int i = 0; i < levels && up; ++i) up = up->Parent();
  return up ? up->GetComponent<Animation>() : nullptr;
}
