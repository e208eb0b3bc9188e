/*
 * Drags a star to the plane after contact with a collider tagged Magnet, and destroys the whole
 * star once it has dropped out of view. OnCreate stores the references the other methods use. The
 * trigger raises dragging and starts MagnetDrag, which moves the parent frame by frame until
 * StopDrag ends it or the parent or plane is gone.
 */
#include "game/player/StarDestroyer.h"

#include "engine/ComponentTypes.h"

#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/camera/Camera.h"
#include "engine/physics/Collider2D.h"
#include "game/player/Zorvik.h"

using namespace engine;

namespace {
constexpr float kBehindView = 12;  // units below the camera at which a star that left the view goes
constexpr float kPullSpeed = 25;   // units per second towards the plane
}  // namespace

void StarDestroyer::Describe(ClassBuilder<StarDestroyer>& c) {
  c.Field("mainCameraPosition", &StarDestroyer::mainCameraPosition);
  c.Field("dragging", &StarDestroyer::dragging);
  c.Field("parentPosition", &StarDestroyer::parentPosition);
  c.Op("MagnetDrag", &StarDestroyer::MagnetDrag);
  c.Op("StopDrag", &StarDestroyer::StopDrag);
}

void StarDestroyer::OnCreate() {
  if (Camera* main = Camera::Main()) mainCameraPosition = main->Object();
  parentPosition = Object()->Parent();
}

void StarDestroyer::OnBecameInvisible() {
  SceneObject* parent = Object()->Parent();
  SceneObject* star = parent ? parent->Parent() : nullptr;
  SceneObject* camera = mainCameraPosition.get();
  // With the camera at y 100, a star at 87 is destroyed and one at 88 is kept.
  if (star && camera && star->Position().y < camera->Position().y - kBehindView) World::Destroy(star);
}

void StarDestroyer::OnTriggerEnter(Collider2D& other) {
  if (other.Object()->tag != "Magnet") return;
  // Raised before the sequence starts, because its loop runs only while this is true.
  dragging = true;
  StopSequence("MagnetDrag");  // entering the field again does not pull twice as fast
  StartSequence("MagnetDrag", MagnetDrag());
}

Task StarDestroyer::MagnetDrag() {
  while (dragging) {
    SceneObject* moved = parentPosition.get();
    Zorvik* plane = Zorvik::Instance();
    if (!moved || !plane) co_return;
    const Vector3 p = plane->Object()->Position();
    const Vector3 from = moved->Position(), to{p.x, p.y, 0};
    const Vector3 d = to - from;
    const float len = d.Length(), step = kPullSpeed * Time::deltaTime;
    // Landing exactly on the target within one step also keeps a zero length out of the division.
    // At 0.02 s a frame the step is 0.5, so a distance of 2 shrinks by a quarter.
    moved->SetPosition(len <= step ? to : from + d * (step / len));
    co_await NextFrame();
  }
}

void StarDestroyer::StopDrag() {
  dragging = false;
  StopSequence("MagnetDrag");
}
