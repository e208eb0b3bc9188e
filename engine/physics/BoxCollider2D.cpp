/*
 * Supplies a rectangle as four corners half a size away from the offset, and remembers the last
 * size seen to tell when it changed.
 */
#include "engine/physics/BoxCollider2D.h"

#include "engine/ComponentTypes.h"

namespace engine {

void BoxCollider2D::Describe(ClassBuilder<BoxCollider2D>& c) {
  c.Field("size", &BoxCollider2D::size);
  DescribeCollider(c);
}

void BoxCollider2D::Outline(ShapeSink& out) const {
  float hx = size.x * 0.5f, hy = size.y * 0.5f;
  // Counter-clockwise from the lower left while both sizes are positive.
  Vector2 corners[4] = {offset + Vector2{-hx, -hy}, offset + Vector2{hx, -hy}, offset + Vector2{hx, hy},
                        offset + Vector2{-hx, hy}};
  out.Polygon(corners, 4);
}

bool BoxCollider2D::OutlineChanged() {
  if (size == builtSize_) return false;
  builtSize_ = size;
  return true;
}

}  // namespace engine
