#pragma once
// A tutorial copy of a main class that behaves exactly as it does: the same code, registered under
// its own name so the tutorial's scene data says which objects are the tutorial's.
#include "engine/ComponentTypes.h"

template <class Main>
class TutorialTwin : public Main {
 public:
  static void Describe(engine::ClassBuilder<TutorialTwin>& c) { c.template Inherit<Main>(); }
};

// A tutorial copy that is deliberately empty: its object keeps the name and nothing runs.
class TutorialEmpty : public engine::Component {};
