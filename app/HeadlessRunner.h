#pragma once
// Runs the game without a window, stepping exactly 1/60 s a frame as fast as the machine allows,
// with an optional input script; writes the report, the scene dumps and the screenshot asked for.
#include <string>

#include <nlohmann/json.hpp>

#include "app/AppConfig.h"
#include "app/Options.h"

class HeadlessRunner {
 public:
  HeadlessRunner(const Options& options, const AppConfig& config) : options_(options), config_(config) {}
  // Loads the first scene and runs it. Returns the exit code; throws Launcher::Error or ContentError.
  int Run();

 private:
  void WriteOutputs(long long frames, double wall, double fps, const nlohmann::json& dumps,
                    const std::string& finalHash, const nlohmann::json& hashes, const nlohmann::json& run) const;
  void TakeScreenshot() const;

  const Options& options_;
  const AppConfig& config_;
};
