#pragma once
// Switches its object or its parent off when an animation event says so.
#include "engine/ClassBuilderFwd.h"
#include "engine/Component.h"

class AnimEvents : public engine::Component {
 public:
  static void Describe(engine::ClassBuilder<AnimEvents>& c);

  void DisableObject();
  void DisableParentObject();
};
