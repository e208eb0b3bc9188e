/*
 * Start lets MainGun set itself up and then cancels the repeating fire, so the gun stays still
 * until MainGunFireStart schedules it again. Each MainGunFire plays the clip if it is not already
 * running and, unless alwaysVisible is set, books the withdrawal.
 */
#include "game/tutorial/Tut_MainGun.h"

#include "engine/ComponentTypes.h"

#include "engine/SceneObject.h"
#include "engine/animation/Animation.h"
#include "game/bosses/BossPlane.h"
#include "game/bosses/MainGunFireEvent.h"

using namespace engine;

void Tut_MainGun::Describe(ClassBuilder<Tut_MainGun>& c) {
  c.Inherit<MainGun>();
  c.Op("MainGunFireStart", &Tut_MainGun::MainGunFireStart);
  c.Op("MainGunFire", &Tut_MainGun::MainGunFire);
}

void Tut_MainGun::Start() {
  MainGun::Start();
  CancelInvoke("MainGunFire");  // waits for the script's "MainGunFireStart"
  regularDamage = kRegularDamage;
  if (MainGunFireEvent* e = fireEvent.get()) {
    const int level = bossPlane ? bossPlane->bossLevel : 1;
    // Level 1 gives one attack, level 2 gives two and other levels three; without a boss plane the
    // level counts as 1.
    e->numberOfAttacks = level == 1 ? 1 : level == 2 ? 2 : 3;
    e->regularDamage = kRegularDamage;
  }
}

void Tut_MainGun::MainGunFire() {
  fired = true;
  if (auto* a = Object()->GetComponent<Animation>(); a && !a->IsPlaying()) a->Play();
  if (!alwaysVisible) Invoke("MainGunInverse", kWithdrawAfter);
}

void Tut_MainGun::MainGunFireStart() { InvokeRepeating("MainGunFire", initialFire, fireInterval); }
