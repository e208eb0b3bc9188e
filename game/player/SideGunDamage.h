#pragma once
// Marks a side-gun bullet (tag "SideBullet"). Enemies take the damage from the plane's state by the tag;
// no behaviour.
#include "engine/Component.h"
#include "engine/ClassBuilderFwd.h"

class SideGunDamage : public engine::Component {
 public:
  static void Describe(engine::ClassBuilder<SideGunDamage>& c);
};
