#pragma once
// Marks a main-gun bullet (tag "PlayerBullet"). Enemies take the damage from the plane's state by
// the tag, so nothing reads damage.
#include "engine/Component.h"
#include "engine/ClassBuilderFwd.h"

class MainGunDamage : public engine::Component {
 public:
  static inline int damage = 0;

  static void Describe(engine::ClassBuilder<MainGunDamage>& c);
  static void ResetStatics();
};
