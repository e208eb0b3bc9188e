#pragma once
// A scroll view: its content rectangle slides inside the viewport rectangle. The vertical
// normalised position runs from 0 (content's bottom at the viewport's bottom) to 1 (content's top
// at the viewport's top). With a scroll bar, the bar's value is the position (either may be set).
// The content is placed in LateUpdate; dragging it with the pointer is the front end's matter.
#include "engine/Component.h"
#include "engine/ClassBuilderFwd.h"
#include "engine/Math.h"

namespace engine {

class RectTransform;
class Scrollbar;

class ScrollRect : public Component {
 public:
  Ref<RectTransform> content;      // a child of the viewport
  Ref<RectTransform> viewport;     // null: this object's own rectangle
  Ref<Scrollbar> verticalScrollbar;

  static void Describe(ClassBuilder<ScrollRect>& c);

  void LateUpdate() override;

  float VerticalNormalizedPosition() const;
  void SetVerticalNormalizedPosition(float v);  // clamped to 0..1

 private:
  float position_ = 1;
};

}  // namespace engine
