#pragma once
// Animation-event handler of the boss introduction: brings the boss's health bar on screen and plays
// the boss-time sound.
#include "engine/ClassBuilderFwd.h"
#include "engine/Component.h"

class BossInterfaceArrivalAnimEvent : public engine::Component {
 public:
  static void Describe(engine::ClassBuilder<BossInterfaceArrivalAnimEvent>& c);

  void BossInterfaceShow();
  void BossTimeSound();
};
