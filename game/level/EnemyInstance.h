#pragma once
// On an enemy slot that moves only while seen (a ground or water gun on patrol): its first child
// plays its default animation while the slot is in view, and stops, switched on, when it leaves.
#include "engine/Component.h"
#include "engine/ClassBuilderFwd.h"

class EnemyInstance : public engine::Component {
 public:
  static void Describe(engine::ClassBuilder<EnemyInstance>&) {}
  void OnBecameVisible() override;
  void OnBecameInvisible() override;
};
