// Player flight: a headless minute of play on the Woods stage with every gun at level 10 (all three
// pools firing), the finger circling, lifted into slow time and pressed back every four seconds.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>

#include "bench/AllocationCounter.h"
#include "bench/FreshGame.h"
#include "engine/AppStatics.h"
#include "engine/Content.h"
#include "engine/Log.h"
#include "engine/Scenes.h"
#include "engine/Settings.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/audio/AudioSource.h"
#include "engine/camera/Camera.h"
#include "engine/input/Input.h"
#include "game/GameComponents.h"
#include "game/player/PlaneManager.h"
#include "game/player/PlaneRecords.h"

using namespace engine;

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kMinute = 60 * 60;
constexpr int kCycle = 240;    // frames: press, circle for 200 frames, lift, 40 frames of slow time
constexpr int kLiftAt = 200;

void OpenStageWithEveryGunAtTen() {
  FreshGame();
  PlaneRecords::Sarma levels;
  levels.mainGunLvl = levels.wingGunLvl = levels.sideGunLvl = 10;
  PlaneRecords::WriteBoth(levels, PlaneRecords::Uzengije{});
  Scenes::LoadImmediately("Woods");
  Input::BeginFrame();
  World::Step(kFrame);
  // The start tap.
  Camera* gui = Camera::Interface();
  SceneObject* circle = World::Find("StartCircleHolder");
  Input::BeginFrame();
  Input::SetPointerDown(gui->WorldToScreenPoint(circle->Position()).xy());
  World::Step(kFrame);
}

Vector2 Finger(int frame) {
  float t = float(frame) * kFrame;
  return {270 + 180 * std::sin(t * 1.3f), 330 + 140 * std::sin(t * 2.1f)};
}

// Feeds one frame of the pattern; true when the pointer went down or up in it.
bool FeedFrame(int frame) {
  Input::BeginFrame();
  int at = frame % kCycle;
  if (at == 0) {
    Input::SetPointerUp();  // no-op unless held (the start tap's finger)
    Input::SetPointerDown(Finger(frame));
    return true;
  }
  if (at == kLiftAt) {
    Input::SetPointerUp();
    return true;
  }
  if (at < kLiftAt) Input::SetPointerPosition(Finger(frame));
  return false;
}

void BM_FlightMinuteAtGunLevel10(benchmark::State& state) {
  double worstMs = 0, totalMs = 0;
  size_t frames = 0, allocations = 0, steadyAllocations = 0, steadyFrames = 0, slowFrames = 0;
  for (auto _ : state) {
    state.PauseTiming();
    OpenStageWithEveryGunAtTen();
    // Warm up for one cycle: every pool has fired and every screen has been shown once.
    for (int f = 1; f <= kCycle; ++f) {
      FeedFrame(f);
      World::Step(kFrame);
    }
    state.ResumeTiming();
    for (int f = kCycle + 1; f <= kCycle + kMinute; ++f) {
      bool edge = FeedFrame(f);
      AllocationCounter counter;
      auto start = std::chrono::steady_clock::now();
      World::Step(kFrame);
      double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
      size_t n = counter.Count();
      totalMs += ms;
      worstMs = std::max(worstMs, ms);
      allocations += n;
      ++frames;
      if (Time::timeScale < 1) ++slowFrames;
      if (!edge) {
        steadyAllocations += n;
        ++steadyFrames;
      }
    }
    state.PauseTiming();
    World::Reset();
    state.ResumeTiming();
  }
  state.counters["ms_per_frame"] = totalMs / double(frames);
  state.counters["worst_frame_ms"] = worstMs;
  state.counters["allocs_per_frame"] = double(allocations) / double(frames);
  state.counters["allocs_per_steady_frame"] = double(steadyAllocations) / double(steadyFrames);
  state.counters["slow_time_share"] = double(slowFrames) / double(frames);
}
BENCHMARK(BM_FlightMinuteAtGunLevel10)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
