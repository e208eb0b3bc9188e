#pragma once
// Command-line flags of the zorvik program.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Clock.h"

struct Options {
  bool headless = false;
  bool help = false;
  // Window.
  bool fullscreen = false;
  int windowWidth = 0;  // 0 = the size from content/app.json
  int windowHeight = 0;
  // Both.
  std::optional<long long> frames;  // the window closes itself after this many, too
  std::optional<double> seconds;
  std::optional<unsigned long long> seed;
  std::string scene;       // "" = the build list's first scene
  std::optional<int> stage;  // start a run continued from this stage (1 and up)
  std::optional<engine::DateTime> now;  // the local clock at the start; it then runs with the game
  std::string dataDir;     // "" = the default data folder
  std::string contentDir;  // "" = the default content folder
  std::string screenshot;  // PNG written at the end of the run
  bool autopilot = false;     // the game plays itself, as a careful player would
  bool invulnerable = false;  // test runs: the plane takes no damage
  // Upgrade levels written into the store before the run: {"mainGun", 3}, ... (record names).
  std::vector<std::pair<std::string, int>> upgrades;
  // Window.
  std::string record;  // the player's input, frame by frame, for --headless --input
  // Headless.
  std::string input;              // input script
  std::string report;             // "" = a one-line summary, "-" = JSON on stdout
  std::string dump;               // scene snapshots, "-" = stdout
  std::vector<long long> hashAt;  // frames whose state hash the report lists, without a dump
  bool stopAtStageEnd = false;    // stop when the stage is cleared or the plane's run ends
  std::vector<long long> dumpAt;  // ascending frame numbers (0 = right after the scene loaded)
  // From a recording's header.
  bool adCards = false;          // the window shows the ad cards; a replay must too
  std::string startSettings;     // the settings store the recording started from, as JSON

  // The run's length in frames of 1/60 s, when it has one.
  std::optional<long long> FrameLimit() const;

  // Parses argv; on a bad flag returns nullopt and sets error to a one-line message naming it.
  static std::optional<Options> Parse(int argc, char** argv, std::string& error);
  static const char* Usage();
  // After the input script's header filled in what the flags left open: the checks that need the
  // run's length. Returns false with error set.
  bool CheckDumpFrames(std::string& error) const;
};
