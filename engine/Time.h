#pragma once
// Game time. The front end supplies each frame's length; tests and the headless runner use exactly 1/60 s.
#include <cstdint>

namespace engine {

struct Time {
  static inline float timeScale = 1;         // 0 pauses everything scaled, 0.1 is slow time
  static inline float deltaTime = 0;         // scaled; during physics steps, the fixed step
  static inline float unscaledDeltaTime = 0;
  static inline float fixedDeltaTime = 0.02f;  // of scaled time
  static inline double time = 0;             // scaled seconds since start
  static inline double unscaledTime = 0;     // real seconds since start
  static inline uint64_t frameCount = 0;

  static void Reset() {
    timeScale = 1;
    deltaTime = unscaledDeltaTime = 0;
    fixedDeltaTime = 0.02f;
    time = unscaledTime = 0;
    frameCount = 0;
  }
};

// Times are sums of frame lengths; a due time this close counts as reached.
constexpr double kTimeEpsilon = 1e-6;

}  // namespace engine
