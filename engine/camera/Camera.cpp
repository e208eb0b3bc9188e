/*
 * Converts points between window pixels, a camera's rectangle and the world, and finds which
 * camera is meant. Screen conversions go through viewport coordinates, so the rectangle matters
 * only in the screen step, and the view size and the object's pose only in the world step. Enabled
 * cameras sit in one shared list in the order they were enabled, and the lookups by tag, flag or
 * name take the first that fits.
 */
#include "engine/camera/Camera.h"

#include "engine/ComponentTypes.h"

#include <algorithm>
#include <vector>

#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/input/Screen.h"

namespace engine {
namespace {

// Few cameras exist at once; a list beats a search of the whole scene every time Main() is asked.
std::vector<Ref<Camera>>& Cameras() {
  static std::vector<Ref<Camera>> cameras;
  return cameras;
}

// Drops handles of destroyed cameras while it searches. The index moves on only when nothing was
// erased, since an erase shifts the next camera into the same slot.
Camera* FirstLive(bool (*pick)(const Camera&)) {
  auto& v = Cameras();
  for (size_t i = 0; i < v.size();) {
    Camera* c = v[i].get();
    if (!c || c->Destroyed()) {
      v.erase(v.begin() + long(i));
      continue;
    }
    if (c->IsActiveAndEnabled() && pick(*c)) return c;
    ++i;
  }
  return nullptr;
}

}  // namespace

void Camera::Describe(ClassBuilder<Camera>& c) {
  c.Field("orthographicSize", &Camera::orthographicSize);
  c.Field("aspect", &Camera::aspect);
  c.Field("viewportPosition", &Camera::viewportPosition);
  c.Field("viewportSize", &Camera::viewportSize);
  c.Field("nearClip", &Camera::nearClip);
  c.Field("farClip", &Camera::farClip);
  c.Field("main", &Camera::main);
  c.Field("depth", &Camera::depth);
  c.Field("clearScreen", &Camera::clearScreen);
  c.Field("backgroundColor", &Camera::backgroundColor);
}

void Camera::ResetStatics() { Cameras().clear(); }

void Camera::OnEnable() {
  auto& v = Cameras();
  if (std::find(v.begin(), v.end(), Ref<Camera>(this)) == v.end()) v.push_back(this);
}

void Camera::OnDisable() {
  auto& v = Cameras();
  v.erase(std::remove(v.begin(), v.end(), Ref<Camera>(this)), v.end());
}

// The camera's own axes: x right, y up, z forward (the view direction).
Vector3 Camera::ViewportToWorldPoint(Vector3 v) const {
  // With size 5 and aspect 0.5625, viewport (1, 1) is 2.8125 right of the camera and 5 above it.
  Vector3 local{(v.x - 0.5f) * 2 * HalfWidth(), (v.y - 0.5f) * 2 * HalfHeight(), v.z};
  const SceneObject* o = Object();
  return o->Position() + o->Rotation() * local;
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
  const SceneObject* o = Object();
  Vector3 local = o->Rotation().Inverse() * (world - o->Position());
  float w = HalfWidth(), h = HalfHeight();
  // A view of no width or height maps to the middle instead of dividing by zero.
  return {w > 0 ? local.x / (2 * w) + 0.5f : 0.5f, h > 0 ? local.y / (2 * h) + 0.5f : 0.5f, local.z};
}

Vector3 Camera::ScreenToViewportPoint(Vector3 s) const {
  // On a 1000 pixel wide screen, a rectangle from 0.5 with width 0.5 puts pixel 750 at (750 - 500)
  // / 500 = 0.5.
  float pw = viewportSize.x * float(Screen::width), ph = viewportSize.y * float(Screen::height);
  return {pw > 0 ? (s.x - viewportPosition.x * float(Screen::width)) / pw : 0,
          ph > 0 ? (s.y - viewportPosition.y * float(Screen::height)) / ph : 0, s.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 v) const {
  return {(viewportPosition.x + v.x * viewportSize.x) * float(Screen::width),
          (viewportPosition.y + v.y * viewportSize.y) * float(Screen::height), v.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
  return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
  return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Ray Camera::ScreenPointToRay(Vector3 screen) const {
  // The caller's z is replaced, so the ray starts on the near plane.
  screen.z = nearClip;
  return {ScreenToWorldPoint(screen), Object()->Rotation() * Vector3{0, 0, 1}};
}

void Camera::ViewBounds(Vector2& min, Vector2& max) const {
  // Inverted bounds, so the first corner replaces both. All four corners are needed because a
  // rotated camera can have its extremes at any of them.
  min = {1e30f, 1e30f};
  max = {-1e30f, -1e30f};
  for (float x : {0.0f, 1.0f})
    for (float y : {0.0f, 1.0f}) {
      Vector3 p = ViewportToWorldPoint({x, y, 0});
      min = {std::min(min.x, p.x), std::min(min.y, p.y)};
      max = {std::max(max.x, p.x), std::max(max.y, p.y)};
    }
}

Camera* Camera::Main() {
  // Two separate passes: a tagged camera wins even over a marked one enabled earlier. The result
  // is null when neither pass finds one.
  if (Camera* c = FirstLive([](const Camera& c) { return c.Object()->tag == "MainCamera"; })) return c;
  return FirstLive([](const Camera& c) { return c.main; });
}

Camera* Camera::Interface() {
  return FirstLive([](const Camera& c) { return c.Object()->name == "GUICamera"; });
}

Camera* Camera::DrawnBy(const SceneObject& object) {
  for (const SceneObject* o = &object; o; o = o->Parent())
    if (Camera* c = o->GetComponent<Camera>(); c && c->IsActiveAndEnabled()) return c;
  return Main();
}

}  // namespace engine
