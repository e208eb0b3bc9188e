#pragma once
// What the interface does with the pointer before the game's frame sees it, the same in the window
// and headless: a press and release on the same interactable button clicks it (Button::Click), and a
// press inside a scroll view drags its content. A drag of more than a few pixels is not a tap.
// Call Step() after the frame's input is fed and before World::Step.
#include "engine/Handle.h"
#include "engine/Math.h"

namespace engine {
class Button;
class ScrollRect;
class SceneObject;
}  // namespace engine

class InterfaceTouch {
 public:
  static constexpr float kTapSlopPixels = 12;

  void Step();
  void Wheel(float notches);  // desktop mouse wheel over a scroll view; positive scrolls up
  void Reset();

  // The topmost of that kind under a screen point (pixels, origin bottom-left), or null.
  static engine::Button* ButtonAt(engine::Vector2 screen);
  static engine::ScrollRect* ScrollViewAt(engine::Vector2 screen);

 private:
  engine::Ref<engine::Button> pressed_;
  engine::Ref<engine::ScrollRect> dragging_;
  engine::Vector2 pressedAt_;
  float dragStartPosition_ = 0;
  bool moved_ = false;
};
