/*
 * Holds window events and hands them to Input one simulation step at a time. Push collects them;
 * FeedStep opens the Input frame, replays the front of the queue in order, copies each event to
 * the recorder and keeps the rest.
 */
#include "app/PointerQueue.h"

#include "app/Recording.h"
#include "engine/input/Input.h"

using engine::Input;

void PointerQueue::Push(Kind kind, engine::Vector2 position) {
  if (kind == Kind::Move && !events_.empty() && events_.back().kind == Kind::Move) {
    events_.back().position = position;  // only the latest place matters
    return;
  }
  events_.push_back({kind, position});
}

void PointerQueue::FeedStep(InputRecorder* recorder, uint64_t frame) {
  Input::BeginFrame();
  size_t used = 0;
  bool edge = false;
  for (; used < events_.size(); ++used) {
    const Event& e = events_[used];
    bool isEdge = e.kind == Kind::Down || e.kind == Kind::Up;
    // From Down, Move, Up the first step takes Down and Move, and Up waits for the next step. Back
    // does not count as an edge.
    if (isEdge && edge) break;
    edge = edge || isEdge;
    switch (e.kind) {
      case Kind::Down: Input::SetPointerDown(e.position); break;
      case Kind::Move: Input::SetPointerPosition(e.position); break;
      case Kind::Up: Input::SetPointerUp(); break;
      case Kind::Back: Input::SetBackReleased(); break;
    }
    if (recorder) {
      switch (e.kind) {
        case Kind::Down: recorder->Down(frame, e.position); break;
        case Kind::Move: recorder->Move(frame, e.position); break;
        case Kind::Up: recorder->Up(frame); break;
        case Kind::Back: recorder->Back(frame); break;
      }
    }
  }
  events_.erase(events_.begin(), events_.begin() + long(used));
}
