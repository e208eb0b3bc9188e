#pragma once
// A 3D ray and what a ray cast hit.
#include "engine/Math.h"

namespace engine {

class SceneObject;
class BoxCollider;

struct Ray {
  Vector3 origin;
  Vector3 direction{0, 0, 1};  // unit length
  Vector3 PointAt(float distance) const { return origin + direction * distance; }
};

struct RaycastHit {
  SceneObject* object = nullptr;  // valid for this frame only
  BoxCollider* collider = nullptr;
  float distance = 0;  // from the ray's origin
  Vector3 point;
};

}  // namespace engine
