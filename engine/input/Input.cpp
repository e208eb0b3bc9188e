/*
 * Holds the pointer and back key state that game code reads, turning presses and releases into
 * edges that last until the next BeginFrame.
 */
#include "engine/input/Input.h"

namespace engine {

void Input::BeginFrame() { down_ = up_ = back_ = false; }

void Input::SetPointerDown(Vector2 px) {
  position_ = px;
  // A repeated press still moves the pointer but raises no second edge.
  if (held_) return;
  held_ = true;
  down_ = true;
}

void Input::SetPointerPosition(Vector2 px) { position_ = px; }

void Input::SetPointerUp() {
  if (!held_) return;
  held_ = false;
  up_ = true;
}

void Input::SetBackReleased() { back_ = true; }

void Input::ResetStatics() {
  down_ = held_ = up_ = back_ = false;
  position_ = {};
  multiTouchEnabled = true;
}

}  // namespace engine
