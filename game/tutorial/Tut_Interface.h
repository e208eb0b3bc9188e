#pragma once
// The tutorial's in-game interface: Interface, and a slow-down that eases toward slow time instead
// of dropping into it, so the lesson's first slow time is gentle.
#include "engine/ClassBuilderFwd.h"
#include "game/player/Interface.h"

class Tut_Interface : public Interface {
 public:
  static constexpr float kSlowTimeScale = 0.1f;
  static constexpr float kEaseUntil = 0.11f;

  static void Describe(engine::ClassBuilder<Tut_Interface>& c);

  engine::Task SlowTime();
};
