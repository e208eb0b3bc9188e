/*
 * Turns a scroll position into the content's local y on every LateUpdate. The position comes from
 * the scroll bar when there is one, otherwise from position_.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/ComponentTypes.h"

#include <algorithm>

#include "engine/Math.h"
#include "engine/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"

namespace engine {

void ScrollRect::Describe(ClassBuilder<ScrollRect>& c) {
  c.Field("content", &ScrollRect::content);
  c.Field("viewport", &ScrollRect::viewport);
  c.Field("verticalScrollbar", &ScrollRect::verticalScrollbar);
}

float ScrollRect::VerticalNormalizedPosition() const {
  if (Scrollbar* bar = verticalScrollbar.get()) return bar->value;
  return position_;
}

void ScrollRect::SetVerticalNormalizedPosition(float v) {
  // Kept here as well, so the position last set through this call remains if the bar goes away.
  position_ = Clamp01(v);
  if (Scrollbar* bar = verticalScrollbar.get()) bar->SetValue(position_);
}

void ScrollRect::LateUpdate() {
  RectTransform* c = content.get();
  RectTransform* view = viewport ? viewport.get() : Object()->GetComponent<RectTransform>();
  if (!c || !view) return;
  // Clamped again, because the bar's value can be written directly.
  float v = Clamp01(VerticalNormalizedPosition());
  // Content taller than the view slides by the overflow: at 1 its top meets the view's top.
  float viewBottom = view->LocalMin().y, overflow = std::max(0.0f, c->size.y - view->size.y);
  // View height 100 with pivot 0.5 has its bottom at -50; content 300 high overflows by 200, so v
  // = 1 puts its bottom at -250 and its top at 50.
  float contentBottom = viewBottom - v * overflow;
  Vector3 at = c->Object()->LocalPosition();
  c->Object()->SetLocalPosition({at.x, contentBottom + c->pivot.y * c->size.y, at.z});
}

}  // namespace engine
