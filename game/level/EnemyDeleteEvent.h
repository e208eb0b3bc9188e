#pragma once
// Removes its object when an animation event calls DeleteThisObject (the end of a "Death" clip).
#include "engine/Component.h"
#include "engine/ClassBuilderFwd.h"

class EnemyDeleteEvent : public engine::Component {
 public:
  static void Describe(engine::ClassBuilder<EnemyDeleteEvent>& c);
  void DeleteThisObject();
};
