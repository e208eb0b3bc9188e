#include "engine/render/SpriteRenderer.h"

#include "engine/ComponentTypes.h"

#include <cmath>

#include "engine/SceneObject.h"

namespace engine {

void SpriteRenderer::Describe(ClassBuilder<SpriteRenderer>& c) {
  c.Field("sprite", &SpriteRenderer::sprite);
  c.Field("color", &SpriteRenderer::color);
  c.Field("size", &SpriteRenderer::size);
  c.Field("flipX", &SpriteRenderer::flipX);
  c.Field("flipY", &SpriteRenderer::flipY);
  c.Field("style", &SpriteRenderer::style);
  DescribeRenderer(c);
}

bool SpriteRenderer::WorldBounds(Vector2& min, Vector2& max) const {
  const SceneObject* o = Object();
  // Most sprites sit still in the world from one frame to the next (terrain, parked pool members).
  uint32_t generation = o->PoseGeneration();
  if (bounds_.valid && bounds_.poseGeneration == generation && bounds_.size.x == size.x && bounds_.size.y == size.y) {
    min = bounds_.min;
    max = bounds_.max;
    return true;
  }
  Vector3 s = o->LossyScale();
  Quaternion q = o->Rotation();
  Vector3 p = o->Position();
  // The rectangle's half axes in the world; the box holding it is their absolute sum.
  Vector3 ax = q * Vector3{size.x * 0.5f * s.x, 0, 0};
  Vector3 ay = q * Vector3{0, size.y * 0.5f * s.y, 0};
  float hx = std::fabs(ax.x) + std::fabs(ay.x), hy = std::fabs(ax.y) + std::fabs(ay.y);
  min = {p.x - hx, p.y - hy};
  max = {p.x + hx, p.y + hy};
  bounds_.valid = true;
  bounds_.poseGeneration = generation;
  bounds_.size = size;
  bounds_.min = min;
  bounds_.max = max;
  return true;
}

}  // namespace engine
