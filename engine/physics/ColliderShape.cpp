/*
 * Turns an outline into Box2D shapes with scale and skew baked in, then tests them for overlap and
 * rays. Begin sets the frame, and the sink calls append parts, dropping degenerate ones.
 * UpdateBoxes must follow a rebuild or a move, because Overlap reads the stored boxes.
 */
#include "engine/physics/ColliderShape.h"

#include <cmath>

namespace engine {
namespace {

// Sizes below this (world units) are degenerate: Box2D's own weld distance.
constexpr float kMinLength = 0.5f * b2_linearSlop;

float Cross(b2Vec2 a, b2Vec2 b) { return a.x * b.y - a.y * b.x; }

}  // namespace

bool ColliderShape::Frame::Near(const Frame& o) const {
  // The tolerance grows with the value: about 2e-5 at scale 1. Rounding while an object turns
  // therefore does not force a rebuild.
  auto near = [](float a, float b) { return std::fabs(a - b) <= 1e-5f * (1 + std::fabs(a)); };
  return near(xx, o.xx) && near(xy, o.xy) && near(yy, o.yy);
}

void ColliderShape::Begin(const Frame& frame) {
  frame_ = frame;
  used_ = 0;
}

ColliderShape::Part& ColliderShape::Add(b2Shape::Type type) {
  // Growing may move the parts, so a returned reference holds only until the next Add.
  if (used_ == parts_.size()) parts_.emplace_back();
  Part& p = parts_[used_++];
  p.type = type;
  return p;
}

const b2Shape& ColliderShape::Part::Shape() const {
  switch (type) {
    case b2Shape::e_polygon: return polygon;
    case b2Shape::e_edge: return edge;
    default: return circle;
  }
}

void ColliderShape::Circle(Vector2 center, float radius) {
  // A circle stays round: it takes the larger of the two scales, as sprites are drawn.
  float sx = std::fabs(frame_.xx), sy = std::sqrt(frame_.xy * frame_.xy + frame_.yy * frame_.yy);
  // With no skew, scales 2 and 3 turn radius 0.5 into 1.5; a negative radius counts as positive.
  float r = std::fabs(radius) * std::fmax(sx, sy);
  if (r < kMinLength) return;
  Part& p = Add(b2Shape::e_circle);
  p.circle.m_p = Map(center);
  p.circle.m_radius = r;
}

void ColliderShape::Polygon(const Vector2* points, int count) {
  if (count < 3 || count > b2_maxPolygonVertices) return;
  b2Vec2 v[b2_maxPolygonVertices];
  float area = 0;
  for (int i = 0; i < count; ++i) v[i] = Map(points[i]);
  // The sum is twice the signed area: a 2 x 1 box gives 4, or -4 when mirrored.
  for (int i = 0; i < count; ++i) area += Cross(v[i], v[(i + 1) % count]);
  if (std::fabs(area) < kMinLength * kMinLength) return;
  if (area < 0)  // clockwise, or mirrored by a negative scale: Box2D wants counter-clockwise
    for (int i = 0; i < count / 2; ++i) std::swap(v[i], v[count - 1 - i]);
  Part& p = Add(b2Shape::e_polygon);
  b2PolygonShape& s = p.polygon;
  // Set by hand: b2PolygonShape::Set turns a degenerate outline into a 1 x 1 box.
  s.m_count = count;
  s.m_radius = 0;  // no skin: triggers touch where they are drawn
  b2Vec2 c(0, 0);
  for (int i = 0; i < count; ++i) {
    b2Vec2 e = v[(i + 1) % count] - v[i];
    float len = e.Length();
    if (len < kMinLength) {
      // Hands back the slot taken above, so the half-filled polygon is not counted.
      --used_;
      return;
    }
    s.m_vertices[i] = v[i];
    // Points outward for counter-clockwise order: a bottom edge running along (1, 0) gets (0, -1).
    s.m_normals[i] = b2Vec2(e.y / len, -e.x / len);
    c += v[i];
  }
  s.m_centroid = (1.0f / float(count)) * c;
}

void ColliderShape::Edge(Vector2 a, Vector2 b) {
  b2Vec2 p1 = Map(a), p2 = Map(b);
  if ((p2 - p1).Length() < kMinLength) return;
  Part& p = Add(b2Shape::e_edge);
  p.edge.SetTwoSided(p1, p2);
  p.edge.m_radius = 0;
}

b2AABB ColliderShape::UpdateBoxes(const b2Transform& xf) {
  b2AABB all;
  for (size_t i = 0; i < used_; ++i) {
    Part& p = parts_[i];
    p.Shape().ComputeAABB(&p.box, xf, 0);
    if (i == 0) all = p.box;
    else all.Combine(p.box);
  }
  // With no parts the box shrinks to the body's position instead of staying unset.
  if (used_ == 0) all.lowerBound = all.upperBound = xf.p;
  return all;
}

bool ColliderShape::Overlap(const ColliderShape& a, const b2Transform& xa, const ColliderShape& b,
                            const b2Transform& xb) {
  for (size_t i = 0; i < a.used_; ++i) {
    const Part& pa = a.parts_[i];
    for (size_t k = 0; k < b.used_; ++k) {
      const Part& pb = b.parts_[k];
      // The cheap box test spares most distant parts the exact one.
      if (!b2TestOverlap(pa.box, pb.box)) continue;
      if (pa.type == b2Shape::e_circle && pb.type == b2Shape::e_circle) {
        b2Vec2 d = b2Mul(xb, pb.circle.m_p) - b2Mul(xa, pa.circle.m_p);
        float r = pa.circle.m_radius + pb.circle.m_radius;
        // Compared squared to avoid a root; circles that just touch count, as radii 1 and 2 at
        // distance 3 give 9 <= 9.
        if (d.LengthSquared() <= r * r) return true;
        continue;
      }
      if (b2TestOverlap(&pa.Shape(), 0, &pb.Shape(), 0, xa, xb)) return true;
    }
  }
  return false;
}

bool ColliderShape::RayCast(const b2RayCastInput& input, const b2Transform& xf, float& fraction,
                            b2Vec2& normal) const {
  bool hit = false;
  b2RayCastInput in = input;
  for (size_t i = 0; i < used_; ++i) {
    b2RayCastOutput out;
    if (parts_[i].Shape().RayCast(&out, in, xf, 0)) {
      hit = true;
      // Shortens the ray to this hit, so later parts can only replace it with one no farther away.
      // On a miss, fraction and normal stay untouched.
      in.maxFraction = fraction = out.fraction;
      normal = out.normal;
    }
  }
  return hit;
}

}  // namespace engine
