#pragma once
// An orthographic camera. It sits at its object's position and looks along its object's forward
// axis (+z when unrotated); the view is 2 * orthographicSize high and aspect times that wide.
//
// Coordinates:
//   screen   pixels of the whole window, origin at the bottom-left corner, y up (Screen::width/height)
//   viewport (0, 0) at the bottom-left to (1, 1) at the top-right of this camera's rectangle
//   For both, z is the distance in front of the camera along its forward axis: ScreenToWorldPoint
//   with z 0 gives a point in the camera's own plane, and WorldToScreenPoint returns that distance.
//
// Which camera:
//   Main()      the first active camera on an object tagged "MainCamera", else the first marked main
//   Interface() the camera on the object "GUICamera"
//   DrawnBy(o)  the nearest camera on o or one of its parents, else Main(): the interface lives under
//               "GUICamera" and is drawn by it, everything else by the main camera
#include <string_view>

#include "engine/Component.h"
#include "engine/ClassBuilderFwd.h"
#include "engine/Math.h"
#include "engine/camera/Ray.h"

namespace engine {

class Camera : public Component {
 public:
  float orthographicSize = 5;      // half the view height, in world units
  float aspect = 9.0f / 16.0f;     // width / height of the view; portrait phone by default
  Vector2 viewportPosition{0, 0};  // bottom-left of this camera's rectangle, fraction of the screen
  Vector2 viewportSize{1, 1};      // its size, fraction of the screen
  float nearClip = 0.3f;           // pick rays start this far in front of the camera
  float farClip = 1000;
  bool main = false;               // Main() falls back to the first camera so marked
  int depth = 0;                   // drawing order: lower depths are drawn first
  bool clearScreen = true;         // false: drawn over the cameras before it (the interface)
  Color backgroundColor{0, 0, 0, 1};

  static void Describe(ClassBuilder<Camera>& c);
  static void ResetStatics();

  void OnEnable() override;
  void OnDisable() override;

  float HalfHeight() const { return orthographicSize; }
  float HalfWidth() const { return orthographicSize * aspect; }

  Vector3 ScreenToWorldPoint(Vector3 screen) const;
  Vector3 WorldToScreenPoint(Vector3 world) const;
  Vector3 ViewportToWorldPoint(Vector3 viewport) const;
  Vector3 WorldToViewportPoint(Vector3 world) const;
  Vector3 ScreenToViewportPoint(Vector3 screen) const;
  Vector3 ViewportToScreenPoint(Vector3 viewport) const;
  // Through the screen point, from the near plane along the view direction.
  Ray ScreenPointToRay(Vector3 screen) const;
  // The world-space box (x, y) that holds everything this camera shows.
  void ViewBounds(Vector2& min, Vector2& max) const;

  static Camera* Main();
  static Camera* Interface();
  static Camera* DrawnBy(const SceneObject& object);
};

}  // namespace engine
