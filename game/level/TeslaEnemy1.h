#pragma once
// Two goblin planes joined by a tesla line. While both live the line runs between them; when one
// dies it slides into the survivor, so the line shrinks away; when both are dead they are parked
// out of play. An optional child "TeslaBeam" carries the line's collider, laid along it each frame.
#include "engine/ClassBuilderFwd.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"

class Enemy;
namespace engine {
class LineRenderer;
class EdgeCollider2D;
}  // namespace engine

class TeslaEnemy1 : public engine::Component {
 public:
  static constexpr const char* kPlanePath = "AnimationHolder/EnemiePlane";
  static constexpr engine::Vector3 kParked{555, 555, 555};  // outside the play area

  float speed = 2;  // pull speed factor
  engine::Ref<engine::SceneObject> FirstPlane, SecondPlane;

  static void Describe(engine::ClassBuilder<TeslaEnemy1>& c);

  void OnCreate() override;
  void Update() override;

  void TeslaLine();

 private:
  struct Side {
    engine::Ref<Enemy> enemy;
    engine::Ref<engine::LineRenderer> line;
  };
  Side first_, second_;
  engine::Ref<engine::EdgeCollider2D> beam_;
};
