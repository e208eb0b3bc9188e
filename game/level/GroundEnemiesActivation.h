#pragma once
// One per ground or water group, as the group's last child (the other children are the members,
// switched off until the group is reached). When the view's spawn trigger (tag "Spawn") reaches
// it, a random number of members switch on, more toward the end of a stage; the view's "EnemyKill"
// trigger switches the whole group off once it has passed.
#include "engine/Component.h"
#include "engine/ClassBuilderFwd.h"

namespace engine {
class Collider2D;
class SceneObject;
}  // namespace engine

class GroundEnemiesActivation : public engine::Component {
 public:
  int currentStage = 0;           // LevelGenerator::currentStage when reached
  int currentTerrainInStage = 0;  // LevelGenerator::terrainsPassed when reached
  int randomNumber = 0;           // members switched on last

  static void Describe(engine::ClassBuilder<GroundEnemiesActivation>& c);

  void OnTriggerEnter(engine::Collider2D& other) override;

  // How many of the group's m children switch on at t terrain pieces into the stage.
  int DrawCount(int m, int t) const;

  // A pooled piece laid again: its groups (switched off as they passed the view) are back, their
  // members waiting for the spawn trigger again; members that died stay gone.
  static void Rearm(engine::SceneObject& piece);
};
