#pragma once
// A round trigger, centred on the offset. Under a non-uniform scale it takes the larger scale.
#include "engine/physics/Collider2D.h"

namespace engine {

class CircleCollider2D : public Collider2D {
 public:
  float radius = 0.5f;

  static void Describe(ClassBuilder<CircleCollider2D>& c);

 protected:
  void Outline(ShapeSink& out) const override;
  bool OutlineChanged() override;

 private:
  float builtRadius_ = -1;
};

}  // namespace engine
