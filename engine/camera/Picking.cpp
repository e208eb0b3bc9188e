#include "engine/camera/Picking.h"

#include <algorithm>
#include <cmath>

#include "engine/SceneObject.h"
#include "engine/camera/BoxCollider.h"
#include "engine/camera/Camera.h"

namespace engine {
namespace {

// Slab test in the box's own space, where it is axis-aligned. The map from world to own space is
// affine, so the ray parameter (the world distance along a unit direction) carries over unchanged.
bool HitBox(Vector3 o, Vector3 d, Vector3 lo, Vector3 hi, float maxT, float& t) {
  float enter = -INFINITY, exit = INFINITY;
  const float os[3] = {o.x, o.y, o.z}, ds[3] = {d.x, d.y, d.z}, los[3] = {lo.x, lo.y, lo.z},
              his[3] = {hi.x, hi.y, hi.z};
  for (int a = 0; a < 3; ++a) {
    if (std::fabs(ds[a]) < 1e-12f) {
      if (os[a] < los[a] || os[a] > his[a]) return false;
      continue;
    }
    float t0 = (los[a] - os[a]) / ds[a], t1 = (his[a] - os[a]) / ds[a];
    if (t0 > t1) std::swap(t0, t1);
    enter = std::max(enter, t0);
    exit = std::min(exit, t1);
    if (enter > exit) return false;
  }
  if (enter < 0 || enter > maxT) return false;  // behind, starting inside, or too far
  t = enter;
  return true;
}

}  // namespace

bool Picking::Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) {
  auto& boxes = BoxCollider::Live();
  bool found = false;
  float best = maxDistance;
  for (size_t i = 0; i < boxes.size();) {
    BoxCollider* b = boxes[i].get();
    if (!b || b->Destroyed()) {
      boxes.erase(boxes.begin() + long(i));
      continue;
    }
    ++i;
    if (!b->IsActiveAndEnabled()) continue;
    const SceneObject* o = b->Object();
    Vector3 scale = o->LossyScale();
    if (scale.x == 0 || scale.y == 0 || scale.z == 0) continue;  // a flattened box cannot be hit
    Vector3 localOrigin = o->InverseTransformPoint(ray.origin);
    Vector3 localDir = o->InverseTransformPoint(ray.origin + ray.direction) - localOrigin;
    Vector3 half = b->size * 0.5f;
    Vector3 lo = b->center - Vector3{std::fabs(half.x), std::fabs(half.y), std::fabs(half.z)};
    Vector3 hi = b->center + Vector3{std::fabs(half.x), std::fabs(half.y), std::fabs(half.z)};
    float t;
    if (HitBox(localOrigin, localDir, lo, hi, best, t) && (!found || t < best)) {
      found = true;
      best = t;
      hit.object = b->Object();
      hit.collider = b;
      hit.distance = t;
      hit.point = ray.PointAt(t);
    }
  }
  return found;
}

SceneObject* Picking::ObjectAt(const Camera& camera, Vector3 screenPoint, float maxDistance) {
  RaycastHit hit;
  return Raycast(camera.ScreenPointToRay(screenPoint), maxDistance, hit) ? hit.object : nullptr;
}

}  // namespace engine
