/*
 * Each frame start remembers the button under a press and clicks it if the release lands on the
 * same one. ButtonAt picks from all interactable buttons, using Contains to test the pointer in
 * each button's own space.
 */
#include "engine/ui/ButtonTaps.h"

#include <vector>

#include "engine/World.h"
#include "engine/camera/BoxCollider.h"
#include "engine/camera/Camera.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void ButtonTaps::Install() {
  static ButtonTaps taps;
  World::AddSubsystem(&taps);
}

static bool Contains(const Button& b, Vector2 screen) {
  const SceneObject& o = *b.Object();
  const Camera* cam = Camera::DrawnBy(o);
  if (!cam) return false;
  Vector3 at = o.Position();
  // Distance from the camera along z, so the screen point is unprojected onto the button's plane:
  // button at 5, camera at -10 gives 15.
  float depth = at.z - cam->Object()->Position().z;
  Vector3 p = o.InverseTransformPoint(cam->ScreenToWorldPoint({screen.x, screen.y, depth}));
  if (const auto* box = o.GetComponent<BoxCollider>(); box && box->Enabled()) {
    Vector3 min = box->center - box->size * 0.5f, max = box->center + box->size * 0.5f;
    if (p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y) return true;
  }
  // A miss in the box still falls through to the rectangle.
  if (const auto* rect = o.GetComponent<RectTransform>()) {
    Vector2 min = rect->LocalMin(), max = rect->LocalMax();
    return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
  }
  return false;
}

Button* ButtonTaps::ButtonAt(Vector2 screen) {
  static std::vector<Button*> buttons;  // kept: taps in play allocate nothing after the first
  buttons.clear();
  World::FindObjectsOf<Button>(buttons);
  Button* best = nullptr;
  float bestZ = 0;
  for (Button* b : buttons) {
    if (!b->IsInteractable() || !Contains(*b, screen)) continue;
    float z = b->Object()->Position().z;  // nearer the camera (smaller z) is in front
    // On equal z the first button found stays.
    if (!best || z < bestZ) {
      best = b;
      bestZ = z;
    }
  }
  return best;
}

void ButtonTaps::FrameStart() {
  if (Input::PointerDown()) pressed_ = ButtonAt(Input::PointerPosition().xy());
  // Not an else: a press and release in one frame still click.
  if (Input::PointerUp()) {
    Button* b = pressed_.get();
    pressed_ = nullptr;
    if (b && b == ButtonAt(Input::PointerPosition().xy())) b->Click();
  }
}

}  // namespace engine
