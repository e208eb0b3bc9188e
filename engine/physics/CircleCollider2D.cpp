/*
 * Passes the offset and radius on as one circle; scaling is left to the sink.
 */
#include "engine/physics/CircleCollider2D.h"

#include "engine/ComponentTypes.h"

namespace engine {

void CircleCollider2D::Describe(ClassBuilder<CircleCollider2D>& c) {
  c.Field("radius", &CircleCollider2D::radius);
  DescribeCollider(c);
}

void CircleCollider2D::Outline(ShapeSink& out) const { out.Circle(offset, radius); }

bool CircleCollider2D::OutlineChanged() {
  // Stores what it compares, so a second call without an edit returns false.
  if (radius == builtRadius_) return false;
  builtRadius_ = radius;
  return true;
}

}  // namespace engine
