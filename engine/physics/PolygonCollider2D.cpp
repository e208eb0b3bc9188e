/*
 * Turns a point outline into convex pieces that a ShapeSink can take. OutlineChanged compares the
 * points with the copy it last built from and calls Triangulate only on a difference; Outline then
 * emits the cached pieces. The pieces are stored without the offset, which Outline adds as it
 * emits, so they depend on the points alone.
 */
#include "engine/physics/PolygonCollider2D.h"

#include "engine/ComponentTypes.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

float Cross(Vector2 o, Vector2 a, Vector2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// Positive for counter-clockwise: the default unit square gives 1, and -1 with its points
// reversed.
float SignedArea(const std::vector<Vector2>& p) {
  float a = 0;
  for (size_t i = 0; i < p.size(); ++i) {
    const Vector2 &u = p[i], &v = p[(i + 1) % p.size()];
    a += u.x * v.y - v.x * u.y;
  }
  return a * 0.5f;
}

// Needs a counter-clockwise triangle; points on an edge or corner count as inside.
bool InTriangle(Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
  return Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0;
}

}  // namespace

void PolygonCollider2D::Describe(ClassBuilder<PolygonCollider2D>& c) {
  c.Field("points", &PolygonCollider2D::points);
  DescribeCollider(c);
}

bool PolygonCollider2D::OutlineChanged() {
  if (points == builtPoints_) return false;
  builtPoints_ = points;
  Triangulate();
  return true;
}

void PolygonCollider2D::Outline(ShapeSink& out) const {
  // Eight is enough because Triangulate sets convex_ only for rings of at most 8 points.
  Vector2 v[8];
  if (convex_) {
    for (size_t i = 0; i < pieces_.size(); ++i) v[i] = offset + pieces_[i];
    out.Polygon(v, int(pieces_.size()));
    return;
  }
  for (size_t i = 0; i + 2 < pieces_.size(); i += 3) {
    for (int k = 0; k < 3; ++k) v[k] = offset + pieces_[i + k];
    out.Polygon(v, 3);
  }
}

// Ear clipping, counter-clockwise. Only when the outline changes, so it may take its time.
void PolygonCollider2D::Triangulate() {
  pieces_.clear();
  convex_ = false;
  std::vector<Vector2> ring = points;
  if (ring.size() < 3) return;
  // The convexity test and the ear test both read a positive Cross as a left turn, so the ring
  // must be counter-clockwise first.
  if (SignedArea(ring) < 0) std::reverse(ring.begin(), ring.end());
  bool convex = ring.size() <= 8;
  for (size_t i = 0; i < ring.size() && convex; ++i)
    convex = Cross(ring[i], ring[(i + 1) % ring.size()], ring[(i + 2) % ring.size()]) >= 0;
  if (convex) {
    pieces_ = ring;
    convex_ = true;
    return;
  }
  while (ring.size() > 3) {
    size_t n = ring.size(), ear = n;
    for (size_t i = 0; i < n && ear == n; ++i) {
      Vector2 a = ring[(i + n - 1) % n], b = ring[i], c = ring[(i + 1) % n];
      if (Cross(a, b, c) <= 0) continue;  // a reflex or flat corner is no ear
      bool empty = true;
      for (size_t k = 0; k < n && empty; ++k)
        if (k != i && k != (i + n - 1) % n && k != (i + 1) % n) empty = !InTriangle(ring[k], a, b, c);
      if (empty) ear = i;
    }
    // Every pass removes one point, so n points end as n - 2 triangles: 9 points give 7.
    if (ear == n) ear = 0;  // a self-crossing outline has no clean ear: cut anyway so it ends
    pieces_.push_back(ring[(ear + n - 1) % n]);
    pieces_.push_back(ring[ear]);
    pieces_.push_back(ring[(ear + 1) % n]);
    ring.erase(ring.begin() + long(ear));
  }
  pieces_.insert(pieces_.end(), ring.begin(), ring.end());
}

}  // namespace engine
