#pragma once
// Turns taps into button clicks: a press and a release over the same interactable button clicks it.
// A button is under the pointer when the pointer, seen by the camera that draws the button, lies in
// its rectangle (RectTransform, scaled with the object) or its BoxCollider.
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/Subsystem.h"

namespace engine {

class Button;

class ButtonTaps : public Subsystem {
 public:
  static void Install();  // once, with the engine's components
  void FrameStart() override;
  void Clear() override { pressed_ = nullptr; }

  static Button* ButtonAt(Vector2 screenPixels);  // the front-most interactable button there, or null

 private:
  Ref<Button> pressed_;
};

}  // namespace engine
