/*
 * Puts the boss above the camera, plays its arrival and lets it move, then adapts the wave, firing
 * and ending steps of the base boss to the lesson. The secret weapon is switched on by a delayed
 * call. At the end the level object takes over the closing sequence and the boss is destroyed.
 */
#include "game/tutorial/Tut_BossPlane.h"

#include "engine/ComponentTypes.h"

#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/animation/Animation.h"
#include "engine/camera/Camera.h"
#include "engine/Time.h"
#include "game/tutorial/Tut_LevelGenerator.h"
#include "game/tutorial/Tut_PlaneManager.h"

using namespace engine;

void Tut_BossPlane::Describe(ClassBuilder<Tut_BossPlane>& c) {
  c.Inherit<BossPlane>();
  c.Field("bossSecretWeapon", &Tut_BossPlane::bossSecretWeapon);
  c.Op("FirstPositionBoss", &Tut_BossPlane::FirstPositionBoss);
  c.Op("LaunchSecretWeapon", &Tut_BossPlane::LaunchSecretWeapon);
  c.Op("LaunchSecretWeaponWithDelay", &Tut_BossPlane::LaunchSecretWeaponWithDelay);
}

void Tut_BossPlane::FirstPositionBoss() {
  cameraOffsetY = kArrivalOffsetY;
  const Camera* main = Camera::Main();
  // Without a main camera the height is taken as 0.
  const float cameraY = main ? main->Object()->Position().y : 0;
  Object()->SetPosition({0, cameraY + float(cameraOffsetY), kDepth});
  if (SceneObject* holder = Object()->Child(0))
    if (auto* a = holder->GetComponent<Animation>()) a->Play();
  // Changed only after the placement: with the camera at y 20 the boss is put at 27, and from then
  // on the offset is 8.
  cameraOffsetY = kFightOffsetY;
  bossCanMove = true;
}

void Tut_BossPlane::FireAway() {
  BossVehicle::FireAway();
  if (SceneObject* gun = World::Find("PlaneMainGunHolder")) gun->SendMessage("MainGunFireStart");
}

// The lesson has no time to spare: the next wave comes with the last part of the one before.
void Tut_BossPlane::EnableSecondWave() {
  // Starts past the first wave's turrets. With waves of 4, 3 and 2 this is Arm(4, 3), and the
  // third wave is Arm(7, 2).
  Arm(turretsFirstWave, turretsSecondWave);
  // Holds the number of turrets in the wave, not the wave's ordinal.
  currentWave = turretsSecondWave;
}

void Tut_BossPlane::EnableThirdWave() {
  Arm(turretsFirstWave + turretsSecondWave, turretsThirdWave);
  currentWave = turretsThirdWave;
}

void Tut_BossPlane::BackToPlay(PlaneManager& plane) {
  // Another kind of plane manager has no ring speed to restore, but time still returns to normal
  // below.
  if (auto* rig = dynamic_cast<Tut_PlaneManager*>(&plane)) rig->SetRingSpeed(1);
  Time::timeScale = 1;
}

// Called by name, so the operation must stay registered in Describe.
void Tut_BossPlane::LaunchSecretWeapon() { Invoke("LaunchSecretWeaponWithDelay", kSecretWeaponDelay); }

void Tut_BossPlane::LaunchSecretWeaponWithDelay() {
  if (SceneObject* weapon = bossSecretWeapon.get()) weapon->SetActive(true);
}

void Tut_BossPlane::StartLoadNewStage() {
  if (Tut_LevelGenerator* level = Tut_LevelGenerator::Instance()) {
    level->StageClear();
    // Runs on the level object because the boss is destroyed just below, before the sequence has
    // finished.
    level->StartSequence("NextScene", level->NextScene());
  }
  World::Destroy(Object());
}
