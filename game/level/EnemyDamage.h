#pragma once
// The damage an enemy or boss projectile deals to the plane. Only the value for now; its
// stage-dependent adjustment comes with the enemy code.
#include "engine/Component.h"
#include "engine/ClassBuilderFwd.h"

class EnemyDamage : public engine::Component {
 public:
  int damage = 0;  // set in the scene, or written by the enemy or boss that fires it

  static void Describe(engine::ClassBuilder<EnemyDamage>& c);
};
