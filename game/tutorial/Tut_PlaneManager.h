#pragma once
// The tutorial's plane rig: PlaneManager's control with a fixed loadout (the tutorial's own pools,
// the top gun models, quicker guns, the heaviest armour look), no back key, a start circle that also
// starts the lesson's clock, and a release during the lesson that opens the forced weapon choice.
#include "engine/ClassBuilderFwd.h"
#include "game/player/PlaneManager.h"

class Tut_PlaneManager : public PlaneManager {
 public:
  static constexpr float kFireRateBonus = 0.25f;  // seconds off both guns' rates
  static constexpr float kBossTimeScale = 5;      // a press during a boss introduction hurries it
  static constexpr float kHurriedRingSpeed = 0.2f;
  // The plane's ring clip, slowed by that press and set back by the boss: one name for both.
  static constexpr const char* kRingClip = "ZorvikElipseRotationAnimation";

  // The speed of the ring's clip, on the plane's child "Elipse".
  void SetRingSpeed(float speed);

  static void Describe(engine::ClassBuilder<Tut_PlaneManager>& c);

  void DetermineGunsAndArmorLevel() override;

 protected:
  void BackKey() override {}
  void Press() override;
  void Release() override;
  void CheckGunContent() const override;
};
