#pragma once
// The damage an enemy or boss projectile deals to the plane. Rockets and long bullets grow with the
// stage: the adjustment by name is made once, when the projectile is created.
#include "engine/Component.h"
#include "engine/ClassBuilderFwd.h"

class EnemyDamage : public engine::Component {
 public:
  int damage = 0;  // set in the scene, or written by the enemy or boss that fires it

  static void Describe(engine::ClassBuilder<EnemyDamage>& c);

  void OnCreate() override;
};
