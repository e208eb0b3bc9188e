#pragma once
// Ray casts against the interface's 3D boxes (BoxCollider): what the player touched.
// A box the ray starts inside is not hit. Ties in distance go to the box enabled first.
#include <string>

#include "engine/Math.h"
#include "engine/camera/Ray.h"

namespace engine {

class Camera;
class SceneObject;

class Picking {
 public:
  // The nearest box along the ray within maxDistance; false when there is none.
  static bool Raycast(const Ray& ray, float maxDistance, RaycastHit& hit);
  // The object under a screen point (pixels, origin bottom-left) as seen by the camera, or null.
  static SceneObject* ObjectAt(const Camera& camera, Vector3 screenPoint, float maxDistance);
};

}  // namespace engine
