#pragma once
// Recorded pointer input for tests and the headless runner. A plain text file, one event a line:
//   <frame> down <x> <y>     press at pixel (x, y), origin bottom-left, y up
//   <frame> move <x> <y>     the held pointer moves there
//   <frame> up               release at the last position
//   <frame> back             the back key is released
//   <frame> tap <path>       press at the screen position of that object (World::Find: a name, or a
//                            path from a root), release in the next frame; the path may hold spaces
//   <frame> pause            the app is sent to the background (World::SendAppPause(true))
//   <frame> resume           ... and comes back
//   <frame> screen <w> <h>   the screen (the window's view) is now w x h pixels
//   <frame> wheel <notches>  the desktop mouse wheel turned (positive scrolls up)
// '#' starts a comment (to the end of the line); blank lines are skipped. A line "#@ <key> <value>"
// is a header field of a recording (seed, scene, settings...): older readers take it for a comment. Frames start at 1 and
// never go down; several events may share a frame and apply in file order.
//
// Frame numbering: frame N is the N-th World::Step, the step during which Time::frameCount == N.
// FeedNextFrame() before each World::Step applies the events of the frame about to run.
// Any bad line (unknown word, missing or extra number, frame 0 or going backwards, down while down,
// up while not down, a tap while down or in the frame of another tap) throws InputScriptError naming
// the file and the line. A move while not down just moves the pointer (a hovering mouse). A tap on an
// object that is not there when its frame comes is skipped with a warning naming the line.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"
#include "engine/input/InputScriptError.h"

namespace engine {

class InputScript {
 public:
  struct Event {
    enum Kind { Down, Move, Up, Back, Tap, Pause, Resume, ScreenSize, Wheel };
    uint64_t frame;
    Kind kind;
    Vector2 position;  // for Down and Move; the size for ScreenSize; x the notches for Wheel
    int line;          // in the file, for messages
    std::string path;  // for Tap
  };

  static InputScript Load(const std::string& file);                       // throws InputScriptError
  static InputScript Parse(std::string_view text, const std::string& name);  // name is used in errors

  // Input::BeginFrame(), then every event of the frame Time::frameCount + 1 (and any earlier ones
  // not yet applied, should a frame have been skipped).
  void FeedNextFrame();
  void Feed(uint64_t frame);

  // The wheel notches of the frame last fed (the desktop's scroll views take them).
  float Wheel() const { return wheel_; }
  // "#@ key value" lines; the value is the rest of the line. Empty when the script has no such key.
  std::string Header(const std::string& key) const;
  const std::map<std::string, std::string>& Headers() const { return headers_; }

  bool Finished() const { return next_ >= events_.size(); }
  uint64_t LastFrame() const { return events_.empty() ? 0 : events_.back().frame; }
  const std::vector<Event>& Events() const { return events_; }
  const std::string& Name() const { return name_; }

 private:
  void Tap(const Event& e);

  std::string name_;
  std::map<std::string, std::string> headers_;
  std::vector<Event> events_;
  float wheel_ = 0;
  size_t next_ = 0;
  bool releasePending_ = false;  // a tap's release, due in the next frame
};

}  // namespace engine
