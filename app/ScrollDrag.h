#pragma once
// Dragging scroll views with the pointer, the same in the window and headless: a press inside a
// scroll view's viewport followed by a move of more than a few pixels slides its content with the
// pointer. (Button taps are the engine's ButtonTaps.) Call Step() after the frame's input is fed and
// before World::Step.
#include "engine/Handle.h"
#include "engine/Math.h"

namespace engine {
class ScrollRect;
}  // namespace engine

class ScrollDrag {
 public:
  static constexpr float kSlopPixels = 12;  // less is a tap, not a drag

  void Step();
  void Wheel(float notches);  // desktop mouse wheel over a scroll view; positive scrolls up
  void Reset();

  // The front-most scroll view under a screen point (pixels, origin bottom-left), or null.
  static engine::ScrollRect* ScrollViewAt(engine::Vector2 screen);

 private:
  engine::Ref<engine::ScrollRect> dragging_;
  engine::Vector2 pressedAt_;
  float startPosition_ = 0;
  bool moved_ = false;
};
