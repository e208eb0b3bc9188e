#pragma once
// Recordings: the window's input written frame by frame as an input script the headless runner
// replays. The header ("#@ key value" lines, comments to older readers) holds what else decides the
// run: the build, the seed, the first scene or stage, the local clock, the ad cards, the settings
// store as it was at the start; the last lines give the run's length. The final state hash goes to
// FILE.hash ("<frames> <hash>"), so a replay can be checked against the run it came from.
#include <cstdint>
#include <cstdio>
#include <string>

#include "app/Options.h"
#include "engine/Math.h"

class Recording {
 public:
  static const char* Version();  // the build's version (git describe at configure time)

  // Headless with --input: reads the script's header and fills in what the flags left open (seed,
  // scene, stage, clock, length, ad cards, start settings). Throws Launcher::Error on a bad script.
  static void ApplyHeader(Options& options);
  // The start settings of a replay into the store, in memory only (a replay never writes the
  // player's store). Throws Launcher::Error naming the field when they are not a JSON object of
  // integers and strings.
  static void LoadStartSettings(const std::string& json, const std::string& file);
  static std::string ReadHash(const std::string& recording);  // from FILE.hash; "" when absent
};

// The window's side: one line per input event, written as the steps take them.
class InputRecorder {
 public:
  InputRecorder() = default;
  ~InputRecorder();
  InputRecorder(const InputRecorder&) = delete;
  InputRecorder& operator=(const InputRecorder&) = delete;

  // Writes the header; the settings store and the clock must be in place. Throws Launcher::Error.
  void Open(const std::string& file, const Options& options);
  bool IsOpen() const { return out_ != nullptr; }

  // frame: the step the event applies to (Time::frameCount + 1 while it waits).
  void Down(uint64_t frame, engine::Vector2 at);
  void Move(uint64_t frame, engine::Vector2 at);
  void Up(uint64_t frame);
  void Back(uint64_t frame);
  void Pause(uint64_t frame, bool paused);
  void ScreenSize(uint64_t frame, int width, int height);
  void Wheel(uint64_t frame, float notches);
  // The run's length and its final state hash; closes the file.
  void Finish(uint64_t frames, const std::string& hash);

 private:
  std::string file_;
  std::FILE* out_ = nullptr;
  bool held_ = false;  // only real presses and releases are written, as the game saw them
  engine::Vector2 last_{};
  bool moved_ = false;
  int width_ = 0, height_ = 0;
};
