#pragma once
// A terrain piece of the level chain. For now only the statics the play flow sets: whether the
// terrain scrolls, and whether this stage has laid its boss bridge.
#include "engine/Component.h"
#include "engine/ClassBuilderFwd.h"

class MoveBg : public engine::Component {
 public:
  static inline bool canMove = false;    // set when a run starts playing
  static inline bool hasBridge = false;  // a bridge piece was laid in this stage, or the boss came without one

  static void Describe(engine::ClassBuilder<MoveBg>& c);
  static void ResetStatics();
};
