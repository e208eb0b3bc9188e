/*
 * Turns pointer drags and wheel notches into a scroll view's vertical normalized position. A press
 * picks the topmost scroll view and stores the press point and starting position; later steps work
 * from those two, so per-frame errors do not add up. Both paths divide by the content's overflow,
 * so content that fits its viewport stays put.
 */
#include "app/ScrollDrag.h"

#include <algorithm>
#include <cmath>

#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/camera/Camera.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

using namespace engine;

namespace {
// The object's rectangle (RectTransform, else 1 x 1) contains the screen point, as its camera sees it.
bool Contains(const SceneObject& o, Vector2 screen) {
  const Camera* cam = Camera::DrawnBy(o);
  if (!cam) return false;
  const RectTransform* rt = o.GetComponent<RectTransform>();
  Vector2 lo{-0.5f, -0.5f}, hi{0.5f, 0.5f};
  if (rt) lo = rt->LocalMin(), hi = rt->LocalMax();
  Vector3 world = cam->ScreenToWorldPoint({screen.x, screen.y, 0});
  // The object's own z replaces the unprojected one, so its depth does not shift the point in
  // local space.
  Vector3 local = o.InverseTransformPoint({world.x, world.y, o.Position().z});
  return local.x >= lo.x && local.x <= hi.x && local.y >= lo.y && local.y <= hi.y;
}

// Depth first, in drawing order, so the last match is the one drawn on top.
template <class T>
void FindAt(SceneObject& o, Vector2 screen, T*& found) {
  // An inactive object hides its whole subtree, while a disabled component is only skipped itself:
  // the children are still searched.
  if (!o.ActiveInHierarchy() || o.Destroyed()) return;
  if (T* t = o.GetComponent<T>(); t && t->Enabled() && Contains(o, screen)) found = t;
  for (SceneObject* child : o.Children()) FindAt(*child, screen, found);
}

template <class T>
T* TopmostAt(Vector2 screen) {
  T* found = nullptr;
  for (SceneObject* root : World::Roots()) FindAt(*root, screen, found);
  return found;
}

// How much taller the content is than the viewport, or than the scroll view's own rectangle when
// it has none. Zero also covers missing parts, so view may be null unless the result is positive.
float Overflow(const ScrollRect& s, RectTransform*& view) {
  RectTransform* c = s.content.get();
  view = s.viewport ? s.viewport.get() : s.Object()->GetComponent<RectTransform>();
  if (!c || !view) return 0;
  return std::max(0.0f, c->size.y - view->size.y);
}
}  // namespace

ScrollRect* ScrollDrag::ScrollViewAt(Vector2 screen) { return TopmostAt<ScrollRect>(screen); }

void ScrollDrag::Reset() {
  dragging_ = nullptr;
  moved_ = false;
}

void ScrollDrag::Step() {
  Vector2 at = Input::PointerPosition().xy();
  if (Input::PointerDown()) {
    pressedAt_ = at;
    moved_ = false;
    dragging_ = ScrollViewAt(at);
    if (ScrollRect* s = dragging_.get()) startPosition_ = s->VerticalNormalizedPosition();
  }
  if (dragging_ && (Input::PointerHeld() || Input::PointerUp())) {
    // Stays set until release, so coming back within the slop distance does not stop the drag.
    if ((at - pressedAt_).Length() > kSlopPixels) moved_ = true;
    ScrollRect* s = dragging_.get();
    RectTransform* view = nullptr;
    if (s && moved_) {
      float overflow = Overflow(*s, view);
      const Camera* cam = Camera::DrawnBy(*s->Object());
      if (overflow > 0 && cam) {
        // The pointer's travel in the viewport's own units; dragging up shows what is further down.
        Vector3 a = cam->ScreenToWorldPoint({pressedAt_.x, pressedAt_.y, 0});
        Vector3 b = cam->ScreenToWorldPoint({at.x, at.y, 0});
        float scale = std::fabs(view->Object()->LossyScale().y);
        float travel = scale > 0 ? (b.y - a.y) / scale : 0;
        // With an overflow of 300, dragging up 60 units from position 1 gives 1 - 60 / 300 = 0.8.
        s->SetVerticalNormalizedPosition(startPosition_ - travel / overflow);
      }
    }
  }
  // Comes last so that movement in the release frame still scrolls.
  if (Input::PointerUp()) Reset();
}

void ScrollDrag::Wheel(float notches) {
  ScrollRect* s = ScrollViewAt(Input::PointerPosition().xy());
  RectTransform* view = nullptr;
  float overflow = s ? Overflow(*s, view) : 0;
  // Also catches a null s. With a 600 high viewport and an overflow of 300, one notch adds 0.1 *
  // 600 / 300 = 0.2.
  if (overflow <= 0) return;
  // A notch moves a tenth of the viewport's height.
  s->SetVerticalNormalizedPosition(s->VerticalNormalizedPosition() + notches * 0.1f * view->size.y / overflow);
}
