#pragma once
// The tutorial's boss "Vazozi": the plane boss's parts, waves and destruction, placed and started by
// the tutorial's script instead of the level generator. Its later waves are armed at once, its main
// gun starts firing with the first wave, and at the end it launches the secret weapon. Destroyed, it
// clears the tutorial's stage and the intro comic follows.
#include "engine/ClassBuilderFwd.h"
#include "engine/Handle.h"
#include "game/bosses/BossPlane.h"

class Tut_BossPlane : public BossPlane {
 public:
  static constexpr int kArrivalOffsetY = 7, kFightOffsetY = 8;  // above the camera centre
  static constexpr float kDepth = -19.5f;
  static constexpr float kSecretWeaponDelay = 3;

  engine::Ref<engine::SceneObject> bossSecretWeapon;  // switched off until launched

  static void Describe(engine::ClassBuilder<Tut_BossPlane>& c);

  void FirstPositionBoss();
  void LaunchSecretWeapon();
  void LaunchSecretWeaponWithDelay();

  void FireAway() override;
  void EnableSecondWave() override;
  void EnableThirdWave() override;
  void StartLoadNewStage() override;

 protected:
  void BackToPlay(PlaneManager& plane) override;  // the ring and the time hurried by a press come back
};
