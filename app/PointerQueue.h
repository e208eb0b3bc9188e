#pragma once
// Pointer and back-key events from the window, held until the next simulation step. A drawn frame
// may run no step (a fast display) or several (a slow one): each step gets at most one press or
// release, so a quick tap still shows "went down" and "went up" in two frames, as on a phone.
#include <cstdint>
#include <vector>

#include "engine/Math.h"

class InputRecorder;

class PointerQueue {
 public:
  enum class Kind { Down, Move, Up, Back };
  struct Event {
    Kind kind;
    engine::Vector2 position;  // screen pixels, origin bottom-left
  };

  PointerQueue() { events_.reserve(64); }
  void Push(Kind kind, engine::Vector2 position = {});
  // Input::BeginFrame(), then the queued events up to the second press or release; a recorder, when
  // given, writes them as the events of that frame.
  void FeedStep(InputRecorder* recorder = nullptr, uint64_t frame = 0);
  bool Empty() const { return events_.empty(); }

 private:
  std::vector<Event> events_;
};
