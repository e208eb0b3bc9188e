#pragma once
// A rectangle trigger: size in the object's own space, centred on the offset.
#include "engine/physics/Collider2D.h"

namespace engine {

class BoxCollider2D : public Collider2D {
 public:
  Vector2 size{1, 1};

  static void Describe(ClassBuilder<BoxCollider2D>& c);

 protected:
  void Outline(ShapeSink& out) const override;
  bool OutlineChanged() override;

 private:
  Vector2 builtSize_;
};

}  // namespace engine
