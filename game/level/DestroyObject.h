#pragma once
// Removes its object `time` seconds after it was created (explosions, spent effects).
#include "engine/ClassBuilderFwd.h"
#include "engine/Component.h"

class DestroyObject : public engine::Component {
 public:
  float time = 3;  // lifetime in seconds

  static void Describe(engine::ClassBuilder<DestroyObject>& c);

  void OnCreate() override;
};
