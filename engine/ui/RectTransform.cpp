/*
 * Registers the rectangle's fields, fits it over its parent's rectangle and reports sizes.
 */
#include "engine/ui/RectTransform.h"

#include "engine/ComponentTypes.h"

#include "engine/SceneObject.h"

namespace engine {

void RectTransform::Describe(ClassBuilder<RectTransform>& c) {
  c.Field("size", &RectTransform::size);
  c.Field("pivot", &RectTransform::pivot);
}

void RectTransform::StretchOverParent() {
  SceneObject* parent = Object()->Parent();
  RectTransform* p = parent ? parent->GetComponent<RectTransform>() : nullptr;
  if (!p) return;
  size = p->size;
  Vector2 lo = p->LocalMin();
  Vector3 at = Object()->LocalPosition();
  // The position is where the pivot falls: a parent 200 wide, pivot 0.5, starts at -100, so an own
  // pivot of 0.5 gives x = 0.
  Object()->SetLocalPosition({lo.x + pivot.x * size.x, lo.y + pivot.y * size.y, at.z});
}

Vector2 RectTransform::SizeOf(const SceneObject& o) {
  const RectTransform* r = o.GetComponent<RectTransform>();
  return r ? r->size : Vector2{1, 1};
}

}  // namespace engine
