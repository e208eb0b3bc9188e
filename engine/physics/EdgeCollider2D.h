#pragma once
// A wall: an open chain of segments through the points (the object's own space, plus the offset).
// It touches what crosses or lies on its line; it has no inside.
#include <vector>

#include "engine/physics/Collider2D.h"

namespace engine {

class EdgeCollider2D : public Collider2D {
 public:
  std::vector<Vector2> points{{-0.5f, 0}, {0.5f, 0}};

  static void Describe(ClassBuilder<EdgeCollider2D>& c);

 protected:
  void Outline(ShapeSink& out) const override;
  bool OutlineChanged() override;

 private:
  std::vector<Vector2> builtPoints_;
};

}  // namespace engine
