/*
 * Edits a polyline's points with checked indices and computes the world box that holds the drawn
 * line.
 */
#include "engine/render/LineRenderer.h"

#include "engine/ComponentTypes.h"

#include <algorithm>

#include "engine/SceneObject.h"

namespace engine {

void LineRenderer::Describe(ClassBuilder<LineRenderer>& c) {
  c.Field("positions", &LineRenderer::positions);
  c.Field("startWidth", &LineRenderer::startWidth);
  c.Field("endWidth", &LineRenderer::endWidth);
  c.Field("startColor", &LineRenderer::startColor);
  c.Field("endColor", &LineRenderer::endColor);
  c.Field("useWorldSpace", &LineRenderer::useWorldSpace);
  DescribeRenderer(c);
}

// Clamped before the cast, since a negative count would become a huge size_t.
void LineRenderer::SetPositionCount(int count) { positions.resize(size_t(std::max(0, count))); }

void LineRenderer::SetPosition(int index, Vector3 p) {
  if (index >= 0 && index < int(positions.size())) positions[size_t(index)] = p;
}

Vector3 LineRenderer::GetPosition(int index) const {
  return index >= 0 && index < int(positions.size()) ? positions[size_t(index)] : Vector3{};
}

bool LineRenderer::WorldBounds(Vector2& min, Vector2& max) const {
  if (positions.empty()) return false;
  const SceneObject* o = Object();
  // These defaults stay unused for world-space points, which go into the box as they are.
  Vector3 p, s{1, 1, 1};
  Quaternion q;
  if (!useWorldSpace) {
    p = o->Position();
    q = o->Rotation();
    s = o->LossyScale();
  }
  // The box starts inside out, so the first point sets both corners.
  min = {1e30f, 1e30f};
  max = {-1e30f, -1e30f};
  for (Vector3 local : positions) {
    Vector3 w = useWorldSpace ? local : p + q * s.Scaled(local);
    Grow(min, max, w.xy());
  }
  // Half the wider end is added on every side: widths 1 and 3 pad by 1.5.
  float pad = std::max(startWidth, endWidth) * 0.5f;
  min = {min.x - pad, min.y - pad};
  max = {max.x + pad, max.y + pad};
  return true;
}

}  // namespace engine
