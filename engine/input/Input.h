#pragma once
// One pointer (the primary touch, or the mouse on the desktop) and the device back key.
//
// Positions are in screen pixels with the origin at the bottom-left corner and y up (the same
// convention as Camera::ScreenToWorldPoint), z always 0.
//
// Feeding: before each World::Step the front end (or an InputScript) calls BeginFrame(), then the
// setters for what happened since the last frame. The edges ("went down", "went up", "back
// released") then hold for exactly that one frame; held and the position carry over.
#include "engine/Math.h"

namespace engine {

class Input {
 public:
  // Reading, from game code.
  static bool PointerDown() { return down_; }  // went down this frame
  static bool PointerHeld() { return held_; }  // is down (also in the frame it went down)
  static bool PointerUp() { return up_; }      // went up this frame
  static Vector3 PointerPosition() { return {position_.x, position_.y, 0}; }
  static bool BackReleased() { return back_; }  // the back key (Escape on the desktop) came up

  // Multi-touch cannot happen with one pointer; the flag is kept so game code can switch it off.
  static inline bool multiTouchEnabled = true;

  // Feeding, from the front end.
  static void BeginFrame();                // clears this frame's edges
  static void SetPointerDown(Vector2 px);  // a press at px (a press while held is ignored)
  static void SetPointerPosition(Vector2 px);
  static void SetPointerUp();              // a release at the last position (ignored unless held)
  static void SetBackReleased();

  static void ResetStatics();

 private:
  static inline bool down_ = false, held_ = false, up_ = false, back_ = false;
  static inline Vector2 position_{};
};

}  // namespace engine
