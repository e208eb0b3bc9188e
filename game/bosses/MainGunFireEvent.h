#pragma once
// The main gun's attacks, on the gun's own object: the regular shot (copies of `mainGunWeapon`,
// carried along their path by its clip) with its stage-scaled damage. `Fire` comes from the gun's
// clip in waves 1 and 2 (when the gun is out) and from the gun itself in wave 3; `dontFire` refuses
// it while the gun withdraws.
#include "engine/ClassBuilderFwd.h"
#include "engine/Component.h"
#include "engine/Handle.h"

class MainGunFireEvent : public engine::Component {
 public:
  static constexpr const char* kTrajectory = "MainGunBulletTrajectory_Animation";
  static constexpr float kRegularSpeed = 0.75f;
  static constexpr float kShotGap = 0.5f;    // seconds between the shots of one attack
  static constexpr int kTurnStep = 15;       // degrees between them
  static constexpr float kSetDamageAfter = 1;

  engine::Ref<engine::SceneObject> mainGunWeapon;  // the regular shot's template (kept inactive)
  float speed = 1;
  bool dontFire = false;
  engine::Ref<engine::SceneObject> gunRegular;     // the latest regular shot
  int numberOfAttacks = 1;
  int bossLevel = 1;
  int regularDamage = 0;
  bool thirdWaveEnabled = false;

  static void Describe(engine::ClassBuilder<MainGunFireEvent>& c);

  void Start() override;

  void Fire();
  void SetDamage();
  engine::Task FireAll();
};
