#pragma once
// A regular enemy. For now only its hit points and the hit that the plane deals when it rams it;
// hit points from the upgrade tables, damage by source, flashes, score and drops come with the
// enemy code.
#include "engine/Component.h"
#include "engine/ClassBuilderFwd.h"

class Enemy : public engine::Component {
 public:
  int health = 0;  // hit points left

  static void Describe(engine::ClassBuilder<Enemy>& c);

  // A hit that takes more than the hit points left destroys the enemy.
  void TakeDamage(int damage);

 private:
  bool dead_ = false;
};
