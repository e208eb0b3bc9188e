#pragma once
// The tank boss's big cannon, a wave-2 laser gun. From the boss's activation it turns itself
// towards the player, slowly and no further than 60 degrees either way; its door opens 11.5 s after
// the activation whatever the wave, and its beam fires from then on, `laserInitialTime` after the
// door and every `laserInterval` (so it may fire before it can be hit). Arming it switches on the
// colliders of its pipes. Its firing clip is "MainCanonFire" on the holder three levels up.
#include "engine/ClassBuilderFwd.h"
#include "engine/animation/Animation.h"
#include "engine/render/Renderer.h"
#include "game/bosses/BossLaserGun.h"
#include "game/bosses/BossTankPart.h"

class CannonTank : public BossTankPart<BossLaserGun> {
 public:
  static constexpr const char* kFire = "MainCanonFire";
  static constexpr float kDoorOpensAfter = 11.5f;
  static constexpr float kTurnPerSecond = 200 * 0.12f;  // degrees
  static constexpr float kWidestTurn = 60;              // degrees either side of straight down

  engine::Ref<engine::Animation> shotAnimation;  // found at start, three levels up
  engine::Ref<engine::Animation> doorAnimation;
  engine::Ref<engine::Renderer> baseHit, pipe1Hit, pipe2Hit, pipe3Hit;
  engine::Ref<engine::SceneObject> damaged;

  static void Describe(engine::ClassBuilder<CannonTank>& c);

  void Start() override;
  void Update() override;  // TargetAndFire

  void FireAway();
  void FireLaser();
  void TargetAndFire();
  void TurnOnPipeColliders();

 protected:
  int Wave() const override { return 2; }
  int BaseHealth() const override { return bossTank ? bossTank->cannonHealth : 0; }
  engine::Animation* FiringAnimation() const override { return shotAnimation.get(); }
  engine::Animation* Door() const override { return doorAnimation.get(); }
  void ShowHitFlash(bool on) override;
  void DeathLook() override { Activate(damaged, true); }
};
