#pragma once
// A simple boss body with one pool of hit points: shown after the banner, it takes only the main
// gun's bullets, and at its death opens the warp zone and starts the move to the next stage itself.
// Children: "HealthBar" (horizontal scale 1 at full health) and "BossHit" (the hit flash). Under the
// main camera: "BossTepach" (its on-screen body) and "Splendid" (the victory sprite).
#include <vector>

#include "engine/ClassBuilderFwd.h"
#include "engine/Component.h"
#include "engine/Handle.h"

class Boss : public engine::Component {
 public:
  static constexpr int kDamagePerHit = 5;
  static constexpr float kBarPerHit = 0.0125f;
  static constexpr float kHitFlash = 0.15f;

  int availableTerrainType = -1;
  float bgMovingSpeed = 4;
  int health = 400;
  std::vector<engine::Ref<engine::SceneObject>> TurretsOrder;  // kept for the scene data

  static void Describe(engine::ClassBuilder<Boss>& c);

  void OnTriggerEnter(engine::Collider2D& other) override;

  void SummonBoss();
  void ShowBoss();
  void HideBossText();
  engine::Task AdjustCameraSpeedForBoss();
  engine::Task TurnOffDamageSprite();
  void StartLoadNewStage();

 private:
  void Die();
};
