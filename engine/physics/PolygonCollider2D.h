#pragma once
// A trigger outline through the points (the object's own space, plus the offset), in either winding.
// A convex outline of up to 8 points is one shape; any other simple outline is cut into triangles.
#include <vector>

#include "engine/physics/Collider2D.h"

namespace engine {

class PolygonCollider2D : public Collider2D {
 public:
  std::vector<Vector2> points{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};

  static void Describe(ClassBuilder<PolygonCollider2D>& c);

 protected:
  void Outline(ShapeSink& out) const override;
  bool OutlineChanged() override;

 private:
  void Triangulate();

  std::vector<Vector2> builtPoints_;
  std::vector<Vector2> pieces_;  // the outline's parts in their own space: a convex outline, or triangles
  bool convex_ = false;
};

}  // namespace engine
