#include "app/HeadlessRunner.h"

#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>

#include "engine/Random.h"
#include "engine/Scenes.h"
#include "engine/Settings.h"
#include "engine/Time.h"
#include "engine/World.h"

using namespace engine;

int HeadlessRunner::Run() {
  constexpr float kFrame = 1.0f / 60.0f;
  long long frames = options_.frames ? *options_.frames
                     : options_.seconds ? (long long)(*options_.seconds * 60.0 + 0.5)
                                        : 600;
  auto start = std::chrono::steady_clock::now();
  auto lastProgress = start;
  for (long long f = 0; f < frames; ++f) {
    World::Step(kFrame);
    auto now = std::chrono::steady_clock::now();
    if (now - lastProgress > std::chrono::seconds(3)) {
      std::fprintf(stderr, "zorvik: frame %lld of %lld (%.0f%%)\n", f + 1, frames, 100.0 * (f + 1) / frames);
      lastProgress = now;
    }
  }
  double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

  nlohmann::json report = {
      {"frames", frames},
      {"gameTime", Time::time},
      {"wallTime", wall},
      {"framesPerSecond", wall > 0 ? frames / wall : 0.0},
      {"seed", Random::CurrentSeed()},
      {"scenes", Scenes::History()},
      {"objects", World::ObjectCount()},
      {"figures", nlohmann::json::object()},
  };
  if (options_.report.empty()) {
    std::printf("zorvik: %lld frames, %.2f s of game time in %.3f s (%.0f frames/s)\n", frames, Time::time, wall,
                wall > 0 ? frames / wall : 0.0);
  } else if (options_.report == "-") {
    std::cout << report.dump(2) << "\n";
  } else {
    std::ofstream out(options_.report);
    if (!out) {
      std::fprintf(stderr, "zorvik: cannot write the report to %s\n", options_.report.c_str());
      return 1;
    }
    out << report.dump(2) << "\n";
  }
  Settings::Flush();
  return 0;
}
