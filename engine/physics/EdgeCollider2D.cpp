/*
 * Sends each neighbouring pair of points as its own edge, leaving the chain open.
 */
#include "engine/physics/EdgeCollider2D.h"

#include "engine/ComponentTypes.h"

namespace engine {

void EdgeCollider2D::Describe(ClassBuilder<EdgeCollider2D>& c) {
  c.Field("points", &EdgeCollider2D::points);
  DescribeCollider(c);
}

void EdgeCollider2D::Outline(ShapeSink& out) const {
  // Adding to i avoids unsigned wrap on an empty list; three points give two edges, one gives
  // none.
  for (size_t i = 0; i + 1 < points.size(); ++i) out.Edge(offset + points[i], offset + points[i + 1]);
}

bool EdgeCollider2D::OutlineChanged() {
  if (points == builtPoints_) return false;
  builtPoints_ = points;
  return true;
}

}  // namespace engine
