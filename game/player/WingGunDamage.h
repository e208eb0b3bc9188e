#pragma once
// Marks a wing-gun bullet (tag "WingBullet"). Enemies take the damage from the plane's state by the tag;
// no behaviour.
#include "engine/Component.h"
#include "engine/ClassBuilderFwd.h"

class WingGunDamage : public engine::Component {
 public:
  static void Describe(engine::ClassBuilder<WingGunDamage>& c);
};
