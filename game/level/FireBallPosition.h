#pragma once
// Spreads its children (the fireballs, in release order) over five lanes once, when created, so
// that no two fireballs in a row fall in the same lane.
#include <vector>

#include "engine/ClassBuilderFwd.h"
#include "engine/Component.h"

class FireBallPosition : public engine::Component {
 public:
  std::vector<int> positions{-10, -5, 0, 5, 10};  // the five lanes, as x offsets
  int randomNumber = 0;                           // lane chosen now
  int randomNumberOld = -1;                       // lane chosen before

  static void Describe(engine::ClassBuilder<FireBallPosition>& c);

  void OnCreate() override;
};
