#pragma once
// A blocker that soaks up one player main-gun bullet: both it and the bullet are switched off.
#include "engine/Component.h"
#include "engine/ClassBuilderFwd.h"

namespace engine {
class Collider2D;
}

class EnemyTriggerEvent : public engine::Component {
 public:
  static void Describe(engine::ClassBuilder<EnemyTriggerEvent>&) {}
  void OnTriggerEnter(engine::Collider2D& other) override;
};
