#pragma once
// The first collider a 2D ray enters; empty (false) when the ray hits nothing.
#include "engine/Math.h"

namespace engine {

class Collider2D;
class SceneObject;

struct RaycastHit2D {
  Collider2D* collider = nullptr;
  SceneObject* object = nullptr;  // the collider's object
  Vector2 point;                  // where the ray enters it
  Vector2 normal;                 // of the surface there
  float distance = 0;             // from the ray's origin

  explicit operator bool() const { return collider != nullptr; }
};

}  // namespace engine
