#pragma once
// Animation-event handler of the boss introduction: calls the stage's boss in (activates it and sends
// it "AdjustSpeed", as the level generator's CallBoss does), unless the tutorial's own boss is talking.
#include "engine/ClassBuilderFwd.h"
#include "engine/Component.h"

class SummonBossAnimEvent : public engine::Component {
 public:
  static void Describe(engine::ClassBuilder<SummonBossAnimEvent>& c);

  void SummonBoss();
};
