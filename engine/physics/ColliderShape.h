#pragma once
// A collider's outline as Box2D shapes in its body's frame: the object's scale (and any skew from a
// scaled, rotated parent) is baked into the shapes, its position and turn go in the body transform.
// Rebuilt only when the outline or that scale changes.
#include <box2d/box2d.h>
#include <vector>

#include "engine/physics/ShapeSink.h"

namespace engine {

class ColliderShape : public ShapeSink {
 public:
  // The object's 2D linear map with the turn taken out: [[xx, xy], [0, yy]] (upper triangular).
  struct Frame {
    float xx = 1, xy = 0, yy = 1;
    bool Near(const Frame& o) const;
  };

  // Starts a new outline under a frame; the collider then calls the ShapeSink operations.
  void Begin(const Frame& frame);
  const Frame& BuiltFrame() const { return frame_; }
  bool Empty() const { return parts_.empty(); }

  // World boxes of the parts and their union, for a body transform.
  b2AABB UpdateBoxes(const b2Transform& xf);

  static bool Overlap(const ColliderShape& a, const b2Transform& xa, const ColliderShape& b, const b2Transform& xb);
  // The nearest entry of a ray into the outline, as a fraction of the input; false when missed.
  bool RayCast(const b2RayCastInput& input, const b2Transform& xf, float& fraction, b2Vec2& normal) const;

  void Circle(Vector2 center, float radius) override;
  void Polygon(const Vector2* points, int count) override;
  void Edge(Vector2 a, Vector2 b) override;

 private:
  struct Part {
    b2Shape::Type type = b2Shape::e_circle;
    b2CircleShape circle;
    b2PolygonShape polygon;
    b2EdgeShape edge;
    b2AABB box;
    const b2Shape& Shape() const;
  };
  b2Vec2 Map(Vector2 p) const { return {frame_.xx * p.x + frame_.xy * p.y, frame_.yy * p.y}; }
  Part& Add(b2Shape::Type type);

  Frame frame_;
  std::vector<Part> parts_;
  size_t used_ = 0;  // parts_ keeps its slots between rebuilds, so a rebuild need not allocate
};

}  // namespace engine
