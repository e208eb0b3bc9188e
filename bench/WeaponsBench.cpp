// Special weapons: frames on the Woods stage while each weapon runs (laser with its ray and missiles,
// tesla, blades spinning, bomb blast), with the guns firing where the weapon leaves them on.
#include <benchmark/benchmark.h>

#include "bench/AllocationCounter.h"
#include "bench/FreshGame.h"
#include "engine/AppStatics.h"
#include "engine/Content.h"
#include "engine/Log.h"
#include "engine/Scenes.h"
#include "engine/Settings.h"
#include "engine/World.h"
#include "engine/audio/AudioSource.h"
#include "engine/camera/Camera.h"
#include "engine/input/Input.h"
#include "game/GameComponents.h"
#include "game/player/PlaneManager.h"

using namespace engine;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

void Frame() {
  Input::BeginFrame();
  World::Step(kFrame);
}

PlaneManager& OpenStageAndStart() {
  FreshGame();
  Scenes::LoadImmediately("Woods");
  Frame();
  SceneObject* circle = World::Find("StartCircleHolder");
  Input::BeginFrame();
  Input::SetPointerDown(Camera::Interface()->WorldToScreenPoint(circle->Position()).xy());
  World::Step(kFrame);
  for (int i = 0; i < 60; ++i) Frame();
  return *PlaneManager::Instance();
}

// Arg: 0 laser, 1 tesla, 2 blades, 3 bomb. Frames are timed from 0.5 s into the run (after the
// launch animations and sounds) to just before the weapon ends. What little the blades allocate is
// once per run: the first shots of a fresh bullet pool and the start of the spin's sequence.
void BM_WeaponRunFrame(benchmark::State& state) {
  void (PlaneManager::*starts[])() = {&PlaneManager::StartLaser, &PlaneManager::StartTesla,
                                      &PlaneManager::StartBlades, &PlaneManager::StartBomb};
  const int runFrames[] = {330, 180, 500, 60};  // 5.5 s, 3 s, 8.3 s, 1 s
  const int which = int(state.range(0));
  size_t allocations = 0, frames = 0;
  for (auto _ : state) {
    state.PauseTiming();
    PlaneManager& pm = OpenStageAndStart();
    (pm.*starts[which])();
    for (int i = 0; i < 30; ++i) Frame();
    state.ResumeTiming();
    AllocationCounter counter;
    for (int i = 30; i < runFrames[which]; ++i, ++frames) Frame();
    allocations += counter.Count();
  }
  state.counters["allocs_per_frame"] = double(allocations) / double(frames);
  state.counters["frames"] = double(frames);
  state.SetItemsProcessed(int64_t(frames));
}
BENCHMARK(BM_WeaponRunFrame)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

}  // namespace
