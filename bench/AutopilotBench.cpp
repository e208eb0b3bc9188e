// The autopilot flying Woods: frames of play with its decision in each (the game's frame included),
// as the balance report runs them, and the real-time factor that gives one core.
#include <benchmark/benchmark.h>

#include "app/Autopilot.h"
#include "bench/AllocationCounter.h"
#include "bench/FreshGame.h"
#include "engine/Random.h"
#include "engine/Scenes.h"
#include "engine/World.h"
#include "engine/input/Input.h"

using namespace engine;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

void AutopilotFrame(Autopilot& pilot) {
  Input::BeginFrame();
  Autopilot::Touch t = pilot.Decide();
  if (t.kind == Autopilot::Touch::Down) Input::SetPointerDown(t.at);
  if (t.kind == Autopilot::Touch::Move) Input::SetPointerPosition(t.at);
  if (t.kind == Autopilot::Touch::Up) Input::SetPointerUp();
  World::Step(kFrame);
}

// The first 40 s of Woods (waves, ground guns, bullets) with the decision each frame.
void BM_AutopilotWoods(benchmark::State& state) {
  FreshGame();
  long long frames = 0;
  size_t allocations = 0;
  for (auto _ : state) {
    state.PauseTiming();
    Random::Seed(3);
    Scenes::LoadImmediately("Woods");
    Autopilot pilot;
    for (int i = 0; i < 120; ++i) AutopilotFrame(pilot);  // the start tap and the first waves
    state.ResumeTiming();
    AllocationCounter count;
    for (int i = 0; i < 2280; ++i) AutopilotFrame(pilot);
    allocations += count.Count();
    frames += 2280;
  }
  state.counters["frames/s"] = benchmark::Counter(double(frames), benchmark::Counter::kIsRate);
  state.counters["realTimeFactor"] = benchmark::Counter(double(frames) / 60.0, benchmark::Counter::kIsRate);
  state.counters["allocs/frame"] = double(allocations) / double(frames ? frames : 1);
  World::Reset();
}
BENCHMARK(BM_AutopilotWoods)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
