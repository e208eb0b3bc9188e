/*
 * Parses a text script of input events by frame and plays it back into Input, Screen and World.
 * Parse checks order and pointer state for the whole text, so Feed only has to walk the events
 * forward with a cursor. A tap names an object, whose place on screen is worked out at playback,
 * and its release is left for the next Feed call. FeedNextFrame belongs before each world step,
 * because it feeds the frame after the current count.
 */
#include "engine/input/InputScript.h"

#include <charconv>
#include <cmath>
#include <optional>

#include "engine/CharConv.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/TextExcerpt.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/camera/Camera.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"

namespace engine {
namespace {

// The words are views into the line, not copies. Parse relies on this when it rebuilds a span of
// text from the first and last word's pointers.
std::vector<std::string_view> Words(std::string_view line) {
  std::vector<std::string_view> words;
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
    size_t start = i;
    while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') ++i;
    if (i > start) words.push_back(line.substr(start, i - start));
  }
  return words;
}

template <class T>
bool ParseNumber(std::string_view w, T& out) {
  auto [end, ec] = FromChars(w.data(), w.data() + w.size(), out);
  // The whole word must be used up, so "12px" is not a number.
  return ec == std::errc() && end == w.data() + w.size();
}

}  // namespace

InputScript InputScript::Load(const std::string& file) {
  std::string text, problem;
  if (!Files::Read(file, text, problem)) throw InputScriptError(file, 0, "cannot read the input script: " + problem);
  return Parse(text, file);
}

InputScript InputScript::Parse(std::string_view text, const std::string& name) {
  InputScript script;
  script.name_ = name;
  uint64_t lastFrame = 0;
  bool held = false;
  std::optional<uint64_t> tapFrame;  // the frame of the last tap
  int lineNo = 0;
  size_t pos = 0;
  // The last line needs no newline: its end is set to the text's size, and the next position lies
  // past it and ends the loop.
  while (pos <= text.size()) {
    size_t eol = text.find('\n', pos);
    if (eol == std::string_view::npos) eol = text.size();
    std::string_view line = text.substr(pos, eol - pos);
    pos = eol + 1;
    ++lineNo;
    // Checked before comments are cut, since a header also starts with '#'. "#@ size 10 20" stores
    // "10 20" under "size"; a later header with the same key replaces it.
    if (line.substr(0, 2) == "#@") {
      std::vector<std::string_view> h = Words(line.substr(2));
      if (!h.empty()) {
        // A key without a value starts and ends at the same place, which gives an empty value.
        const char* from = h.size() > 1 ? h[1].data() : h[0].data() + h[0].size();
        const char* to = h.back().data() + h.back().size();
        script.headers_[std::string(h[0])].assign(from, size_t(to - from));
      }
      continue;
    }
    // The cut applies anywhere in the line, so an object path after tap cannot contain '#'.
    if (size_t hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
    std::vector<std::string_view> w = Words(line);
    if (w.empty()) continue;

    auto fail = [&](const std::string& problem) {
      throw InputScriptError(name, lineNo, problem + " in \"" + TextExcerpt(line) + "\"");
    };
    Event e{};
    e.line = lineNo;
    if (!ParseNumber(w[0], e.frame) || e.frame == 0) fail("expected a frame number from 1");
    // Equal frames are allowed and keep their order in the text. Feed stops at the first event of
    // a later frame, so it needs the list sorted.
    if (e.frame < lastFrame)
      fail("frame " + std::to_string(e.frame) + " comes after frame " + std::to_string(lastFrame));
    if (w.size() < 2) fail("expected down, move, up, back, tap, pause or resume after the frame");
    std::string_view kind = w[1];
    size_t wantWords = 0;
    if (kind == "down") e.kind = Event::Down, wantWords = 4;
    else if (kind == "move") e.kind = Event::Move, wantWords = 4;
    else if (kind == "up") e.kind = Event::Up, wantWords = 2;
    else if (kind == "back") e.kind = Event::Back, wantWords = 2;
    else if (kind == "pause") e.kind = Event::Pause, wantWords = 2;
    else if (kind == "resume") e.kind = Event::Resume, wantWords = 2;
    else if (kind == "tap") e.kind = Event::Tap, wantWords = 0;
    else if (kind == "screen") e.kind = Event::ScreenSize, wantWords = 4;
    else if (kind == "wheel") e.kind = Event::Wheel, wantWords = 3;
    else fail("unknown event \"" + TextExcerpt(kind, 20) + "\" (expected down, move, up, back, tap, pause, resume, screen or wheel)");
    if (e.kind == Event::Tap) {
      // The path is the rest of the line: object names may hold spaces ("LoadingHolder 1").
      if (w.size() < 3) fail("expected an object path after tap");
      // The span from the first path word to the end of the last keeps the blanks between them and
      // drops those at the line's end.
      const char* from = w[2].data();
      const char* to = w.back().data() + w.back().size();
      e.path.assign(from, size_t(to - from));
      // Input ignores a press while the pointer is held, so the tap would press nothing and its
      // release would end the earlier press.
      if (held) fail("tap while the pointer is down");
      if (tapFrame && *tapFrame == e.frame) fail("a second tap in the frame of another (its release comes a frame later)");
      tapFrame = e.frame;
    } else if (w.size() != wantWords)
      fail(wantWords == 4   ? "expected two pixel coordinates after " + std::string(kind)
           : wantWords == 3 ? "expected a number after " + std::string(kind)
                            : "expected nothing after " + std::string(kind));
    if (e.kind == Event::Wheel && (!ParseNumber(w[2], e.position.x) || !std::isfinite(e.position.x)))
      fail("the wheel's notches must be a finite number");
    // Four words means down, move or screen, and all three keep their two numbers in position.
    if (wantWords == 4 && (!ParseNumber(w[2], e.position.x) || !ParseNumber(w[3], e.position.y)))
      fail("pixel coordinates must be numbers");
    if (wantWords == 4 && !(std::isfinite(e.position.x) && std::isfinite(e.position.y)))
      fail("pixel coordinates must be finite numbers");
    // Whole numbers only, so Feed's conversion to int loses nothing: 720 passes, 720.5 does not.
    if (e.kind == Event::ScreenSize &&
        !(e.position.x >= 1 && e.position.y >= 1 && e.position.x <= 16384 && e.position.y <= 16384 &&
          e.position.x == std::floor(e.position.x) && e.position.y == std::floor(e.position.y)))
      fail("a screen size is two whole numbers from 1 to 16384");
    if (e.kind == Event::Down) {
      if (held) fail("down while the pointer is already down");
      // The tap still holds the pointer in this frame. One frame later a down is fine, because
      // Feed releases the tap before it plays that frame's events.
      if (tapFrame && *tapFrame == e.frame) fail("down in the frame of a tap (its release comes a frame later)");
      held = true;
    } else if (e.kind == Event::Up) {
      if (!held) fail("up while the pointer is not down");
      held = false;
    }
    lastFrame = e.frame;
    script.events_.push_back(e);
  }
  return script;
}

void InputScript::FeedNextFrame() { Feed(Time::frameCount + 1); }

// A missing key and a key without a value both give an empty string.
std::string InputScript::Header(const std::string& key) const {
  auto it = headers_.find(key);
  return it == headers_.end() ? std::string() : it->second;
}

void InputScript::Feed(uint64_t frame) {
  // Must come before the pending release, or it would clear the up edge that the release sets.
  Input::BeginFrame();
  wheel_ = 0;
  if (releasePending_) {
    Input::SetPointerUp();
    releasePending_ = false;
  }
  // Events of frames that were passed over are not lost: they are all played now, in order. The
  // cursor never goes back, so a script plays through once.
  for (; next_ < events_.size() && events_[next_].frame <= frame; ++next_) {
    const Event& e = events_[next_];
    switch (e.kind) {
      case Event::Down: Input::SetPointerDown(e.position); break;
      case Event::Move: Input::SetPointerPosition(e.position); break;
      case Event::Up: Input::SetPointerUp(); break;
      case Event::Back: Input::SetBackReleased(); break;
      case Event::Tap: Tap(e); break;
      case Event::Pause: World::SendAppPause(true); break;
      case Event::Resume: World::SendAppPause(false); break;
      case Event::ScreenSize:
        Screen::width = int(e.position.x);
        Screen::height = int(e.position.y);
        break;
      // Several wheel events in one frame add up: 1 and 2 give 3.
      case Event::Wheel: wheel_ += e.position.x; break;
    }
  }
}

void InputScript::Tap(const Event& e) {
  const SceneObject* o = World::Find(e.path);
  const Camera* camera = o ? Camera::DrawnBy(*o) : nullptr;
  if (!camera) {
    // A tap without a target presses nothing and leaves no release pending, and the script goes
    // on.
    Log::Warning(name_ + ":" + std::to_string(e.line) + ": no active object \"" + TextExcerpt(e.path) + "\" to tap; skipped");
    return;
  }
  // The press lands on the object's own position as its camera shows it, not on the object itself,
  // so whatever else is picked at that pixel gets the tap.
  Input::SetPointerDown(camera->WorldToScreenPoint(o->Position()).xy());
  // Releasing one Feed later gives the game a frame with the press and then a frame with the
  // release.
  releasePending_ = true;
}

}  // namespace engine
