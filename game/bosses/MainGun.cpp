#include "game/bosses/MainGun.h"

#include "engine/ComponentTypes.h"
#include "engine/SceneObject.h"
#include "engine/animation/Animation.h"
#include "engine/render/Renderer.h"
#include "game/audio_text/SoundManager.h"
#include "game/bosses/BossStars.h"
#include "game/bosses/MainGunFireEvent.h"
#include "game/level/LevelGenerator.h"
#include "game/player/Zorvik.h"

using namespace engine;

void MainGun::Describe(ClassBuilder<MainGun>& c) {
  DescribePlanePart(c);
  c.Field("mainGunHit", &MainGun::mainGunHit);
  c.Field("bodyNormal", &MainGun::bodyNormal);
  c.Field("bodyDamaged", &MainGun::bodyDamaged);
  c.Field("initialFire", &MainGun::initialFire);
  c.Field("fireInterval", &MainGun::fireInterval);
  c.Field("alwaysVisible", &MainGun::alwaysVisible);
  c.Field("fired", &MainGun::fired);
  c.Field("regularDamage", &MainGun::regularDamage);
  c.Op("FireAway", &MainGun::FireAway);
  c.Op("MainGunFire", &MainGun::MainGunFire);
  c.Op("MainGunInverse", &MainGun::MainGunInverse);
  c.Op("ResetAnimation", &MainGun::ResetAnimation);
  c.Op("CanFireAgainRegularAttack", &MainGun::CanFireAgainRegularAttack);
  c.Op("DestroyBoss", &MainGun::DestroyBoss);
}

float MainGun::ThirdWaveInterval(int bossLevel) { return bossLevel == 1 ? 5 : bossLevel == 2 ? 3.5f : 2; }

Animation* MainGun::GunAnimation() const { return Object()->GetComponent<Animation>(); }

void MainGun::Start() {
  fireEvent = Object()->GetComponent<MainGunFireEvent>();
  if (const BossPlane* plane = Plane()) TakeHealth(plane->mainGunHealth);
  regularDamage = 10 * LevelGenerator::currentStage + 40;
  if (MainGunFireEvent* e = fireEvent.get()) {
    e->numberOfAttacks = 1;
    e->regularDamage = regularDamage;
  }
  InvokeRepeating("MainGunFire", initialFire, fireInterval);
}

void MainGun::MainGunFire() {
  MainGunFireEvent* e = fireEvent.get();
  if (e && e->thirdWaveEnabled) {
    e->Fire();
    return;
  }
  fired = true;
  if (Animation* a = GunAnimation(); a && !a->IsPlaying()) a->Play();
  if (!alwaysVisible) Invoke("MainGunInverse", kWithdrawAfter);
}

void MainGun::MainGunInverse() {
  if (MainGunFireEvent* e = fireEvent.get()) e->dontFire = true;
  if (Animation* a = GunAnimation())
    if (AnimationState* s = a->State(kArrival)) {
      s->SetNormalizedTime(1);
      s->SetSpeed(-1);
      a->Play(kArrival);
    }
  Invoke("ResetAnimation", kResetAfter);
  fired = false;
}

void MainGun::ResetAnimation() {
  if (Animation* a = GunAnimation())
    if (AnimationState* s = a->State(kArrival)) {
      s->SetNormalizedTime(0);
      s->SetSpeed(1);
    }
}

void MainGun::CanFireAgainRegularAttack() {
  if (MainGunFireEvent* e = fireEvent.get()) e->dontFire = false;
}

void MainGun::FireAway() {
  MainGunFireEvent* e = fireEvent.get();
  if (e) e->thirdWaveEnabled = true;
  if (!fired) {
    if (e) e->dontFire = true;
    if (Animation* a = GunAnimation())
      if (AnimationState* s = a->State(kArrival)) {
        s->SetNormalizedTime(0);
        s->SetSpeed(2);
        if (!a->IsPlaying()) a->Play(kArrival);
      }
  }
  CancelInvoke("MainGunFire");
  initialFire = kThirdWaveFirstFire;
  const BossPlane* plane = bossPlane.get();
  fireInterval = ThirdWaveInterval(plane ? plane->bossLevel : 1);
  InvokeRepeating("MainGunFire", initialFire, fireInterval);
  CancelInvoke("MainGunInverse");
  alwaysVisible = true;
}

// Not while the player's plane is down: the fight cannot be won behind the keep-playing screen.
bool MainGun::Survives(int damage) const { return health - damage > 0 || Zorvik::health < 1; }

void MainGun::OnHit(int damage) {
  if (health > 0) {
    BossPart::OnHit(damage);
    return;
  }
  health = 0;  // a hit it survives only because the plane is down
  remaining_ = 0;
  if (BossVehicle* v = Vehicle()) {
    v->health = 0;
    v->SetHealthBar();
  }
  if (SoundManager* sound = SoundManager::Instance()) sound->Play_BossTurretHit();
}

void MainGun::OnDeath(int) {
  if (BossVehicle* v = Vehicle()) {
    v->health = 0;
    v->SetHealthBar();
  }
  remaining_ = 0;
  if (BossStars* stars = BossStars::Instance()) {
    stars->spawnPosition = Object()->Position();
    stars->GenerateCoins(kMinStars, kMaxStars);
  }
  StopFiring();
  DeathLook();
  if (Zorvik* plane = Zorvik::Instance()) plane->invincible = true;
  Invoke("DestroyBoss", kDestroyBossAfter);
}

void MainGun::StopFiring() {
  CancelInvoke("MainGunFire");
  CancelInvoke("MainGunInverse");
}

void MainGun::DeathLook() {
  Activate(bodyNormal, false);
  Activate(bodyDamaged, true);
}

void MainGun::ShowHitFlash(bool on) { Draw(mainGunHit, on); }

void MainGun::DestroyBoss() {
  if (BossVehicle* v = Vehicle()) v->DestroyBoss();
}
