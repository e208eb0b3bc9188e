#pragma once
// The air labyrinth: each child is a wall holder whose children are the wall's corners, in order.
// Once, when created, every corner but the last draws its line to the next corner and the holder's
// edge collider takes the corners as its points, so the wall is drawn and collided as the same edges.
#include <vector>

#include "engine/ClassBuilderFwd.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"

namespace engine {
class EdgeCollider2D;
}

class AirLavirint : public engine::Component {
 public:
  std::vector<engine::Vector2> newVerticies;           // scratch: the wall being built
  engine::Ref<engine::EdgeCollider2D> col;             // of the wall being built
  engine::Ref<engine::SceneObject> currentAirHolder;   // the wall being built

  static void Describe(engine::ClassBuilder<AirLavirint>& c);

  void OnCreate() override;
};
