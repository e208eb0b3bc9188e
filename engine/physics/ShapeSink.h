#pragma once
// Receives a collider's outline in its object's own space (before the object's scale and rotation).
#include "engine/Math.h"

namespace engine {

class ShapeSink {
 public:
  virtual ~ShapeSink() = default;
  virtual void Circle(Vector2 center, float radius) = 0;
  virtual void Polygon(const Vector2* points, int count) = 0;  // convex, 3 to 8 points, either winding
  virtual void Edge(Vector2 a, Vector2 b) = 0;                 // a two-sided segment
};

}  // namespace engine
