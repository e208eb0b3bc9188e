/*
 * Drives the main gun by timed calls: a peek and withdrawal in the early waves, then two separate
 * rhythms once FireAway opens wave 3. The shots themselves are made by the MainGunFireEvent on the
 * same object, steered through its dontFire, thirdWaveEnabled and numberOfAttacks. OnDeath stops
 * the timers, pulls in the beams and schedules the boss's destruction.
 */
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
  DescribeMainGun(c);
  DescribePlane(c);
}

float MainGun::ThirdWaveInterval(int bossLevel) const { return bossLevel == 1 ? 5 : bossLevel == 2 ? 3.5f : 2; }

Animation* MainGun::GunAnimation() const { return Object()->GetComponent<Animation>(); }

void MainGun::Start() {
  fireEvent = Object()->GetComponent<MainGunFireEvent>();
  const BossVehicle* boss = StartedVehicle();
  if (boss) TakeHealth(boss->mainGunHealth);
  // At stage 3 with the default bonus this is 10 * 3 + 40 = 70. The fire event gets the value here
  // and copies it into the shots later, in its SetDamage.
  regularDamage = 10 * LevelGenerator::currentStage + RegularDamageBonus();
  if (MainGunFireEvent* e = fireEvent.get()) {
    e->numberOfAttacks = AttacksBeforeThirdWave(boss ? boss->bossLevel : 1);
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
  // `fired` tells FireAway that the gun is already out, so it does not play the arrival again.
  fired = true;
  if (Animation* a = GunAnimation(); a && !a->IsPlaying()) a->Play();
  if (!alwaysVisible) Invoke("MainGunInverse", kWithdrawAfter);
}

// With dontFire set, a Fire call made while the arrival clip runs backwards gives no shot. By
// default the gun withdraws 2 s after coming out and resets 2 s later, which leaves 3 s of the 7 s
// interval before the next peek.
void MainGun::MainGunInverse() {
  if (MainGunFireEvent* e = fireEvent.get()) e->dontFire = true;
  if (Animation* a = GunAnimation())
    if (AnimationState* s = a->State(ArrivalState())) {
      s->SetNormalizedTime(1);
      s->SetSpeed(-1);
      a->Play(ArrivalState());
    }
  Invoke("ResetAnimation", kResetAfter);
  fired = false;
}

void MainGun::ResetAnimation() {
  if (Animation* a = GunAnimation())
    if (AnimationState* s = a->State(ArrivalState())) {
      s->SetNormalizedTime(0);
      s->SetSpeed(1);
    }
}

void MainGun::CanFireAgainRegularAttack() {
  if (MainGunFireEvent* e = fireEvent.get()) e->dontFire = false;
}

// Switches to wave 3. A hidden gun arrives at double speed with dontFire set, so the first Fire
// call only clears that flag. The old repeat is cancelled before the new one starts, or both
// rhythms would run.
void MainGun::FireAway() {
  MainGunFireEvent* e = fireEvent.get();
  if (e) e->thirdWaveEnabled = true;
  if (!fired) {
    if (e) e->dontFire = true;
    if (Animation* a = GunAnimation())
      if (AnimationState* s = a->State(ArrivalState())) {
        s->SetNormalizedTime(0);
        s->SetSpeed(2);
        if (!a->IsPlaying()) a->Play(ArrivalState());
      }
  }
  CancelInvoke("MainGunFire");
  initialFire = kThirdWaveFirstFire;
  const BossVehicle* boss = Vehicle();
  fireInterval = ThirdWaveInterval(boss ? boss->bossLevel : 1);
  if (e) e->numberOfAttacks = 1;  // one shot an attack once the gun stays out
  InvokeRepeating("MainGunFire", initialFire, fireInterval);
  // A withdrawal still pending from the last peek would take the gun back in during wave 3.
  CancelInvoke("MainGunInverse");
  alwaysVisible = true;
  if (e) InvokeRepeating("FireUniqueWeapon", kFirstUniqueFire, e->UniqueFireInterval(boss ? boss->bossLevel : 1));
}

void MainGun::FireUniqueWeapon() {
  MainGunFireEvent* e = fireEvent.get();
  if (!e) return;
  if (const BossVehicle* boss = Vehicle()) e->bossLevel = boss->bossLevel;
  e->UniqueFire();  // the ship's and the tank's guns start it the same way
}

// Not while the player's plane is down: the fight cannot be won behind the keep-playing screen.
bool MainGun::Survives(int damage) const { return health - damage > 0 || Zorvik::health < 1; }

// At zero health only the bar and the sound respond, so the normal hit handling is not run again
// on a gun that is already empty.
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
  MainGunFireEvent* e = fireEvent.get();
  if (e) e->TurnOffLasers();
  // Set before the delayed destruction, so that shots still in flight cannot bring the plane down
  // after the win.
  if (Zorvik* plane = Zorvik::Instance()) plane->invincible = true;
  Invoke("DestroyBoss", kDestroyBossAfter);
  if (e) e->DisableUniqueWeapon();
}

void MainGun::StopFiring() {
  CancelInvoke("FireUniqueWeapon");
  CancelInvoke("MainGunFire");
  CancelInvoke("MainGunInverse");
}

void MainGun::DeathLook() {
  Activate(bodyNormal, false);
  Activate(bodyDamaged, true);
  if (Explodes()) Activate(explosion, true);
}

void MainGun::ShowHitFlash(bool on) { Draw(mainGunHit, on); }

void MainGun::DestroyBoss() {
  if (BossVehicle* v = Vehicle()) v->DestroyBoss();
}
