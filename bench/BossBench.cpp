// The boss fights at variant 3 with the player's guns at level 10, the finger held and sweeping under
// the boss: the plane (stage 7, every part kind: turrets, tail and wing laser guns, the main gun)
// and the tank (stage 9: turrets, side laser guns, the sweeping cannon, the main gun). Every frame
// from the first wave's arming to the main gun's death is timed, and its allocations counted.
// Shots and reward stars are copies of templates (one allocation set per copy); the frames that made
// no copy are counted on their own.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>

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
#include "game/bosses/BossVehicle.h"
#include "game/level/LevelGenerator.h"
#include "game/player/GameManager.h"
#include "game/player/PlaneRecords.h"
#include "game/player/PopUpHandler.h"
#include "game/player/Zorvik.h"

using namespace engine;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// This thread's CPU time: a frame's own cost, whatever else the machine runs meanwhile.
double ThreadCpuMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

void Step() {
  Input::BeginFrame();
  World::Step(kFrame);
}

void BossFightFrame(benchmark::State& state, int stage) {
  double frames = 0, totalMs = 0, worstMs = 0, worstCpuMs = 0, allocs = 0, quietFrames = 0, quietAllocs = 0;
  for (auto _ : state) {
    state.PauseTiming();
    FreshGame();
    PlaneRecords::Sarma levels;
    levels.mainGunLvl = levels.wingGunLvl = levels.sideGunLvl = 10;
    PlaneRecords::WriteBoth(levels, PlaneRecords::Uzengije{});
    LevelGenerator::SetUpContinuedRun(stage);
    Scenes::LoadImmediately("Woods");
    Step();
    Input::BeginFrame();
    Input::SetPointerDown(Camera::Interface()->WorldToScreenPoint(World::Find("StartCircleHolder")->Position()).xy());
    World::Step(kFrame);
    Input::BeginFrame();
    Input::SetPointerUp();
    World::Step(kFrame);
    Zorvik::health = 1 << 28;
    LevelGenerator* level = LevelGenerator::Instance();
    GameManager* game = GameManager::Instance();
    auto* boss = level->currentBoss->GetComponent<BossVehicle>();
    while (!level->bossSummoned) {
      game->speed = 30;
      Step();
    }
    game->speed = 4;
    while (!boss->bossCanMove) Step();
    for (int f = 0; f < 120; ++f) Step();  // the arrival ends: wave 1 armed
    Input::BeginFrame();
    Input::SetPointerDown({270, 250});
    World::Step(kFrame);
    state.ResumeTiming();
    PopUpHandler* popups = PopUpHandler::Instance();
    for (int f = 0; f < 60 * 120 && !popups->bossDestroyed; ++f) {
      const float x = 270 + 200 * std::sin(float(f) * kFrame * 0.9f);
      const size_t objects = World::ObjectCount();
      AllocationCounter counter;
      auto start = std::chrono::steady_clock::now();
      const double cpuStart = ThreadCpuMs();
      Input::BeginFrame();
      Input::SetPointerPosition({x, 250});
      World::Step(kFrame);
      const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
      worstCpuMs = std::max(worstCpuMs, ThreadCpuMs() - cpuStart);
      const double n = double(counter.Count());
      totalMs += ms;
      worstMs = std::max(worstMs, ms);
      allocs += n;
      ++frames;
      if (World::ObjectCount() <= objects) {
        quietAllocs += n;
        ++quietFrames;
      }
    }
    state.counters["boss_destroyed"] = popups->bossDestroyed ? 1 : 0;
  }
  state.counters["fight_frames"] = frames / double(state.iterations());
  state.counters["ms_per_fight_frame"] = totalMs / frames;
  state.counters["worst_fight_frame_ms"] = worstMs;
  state.counters["worst_fight_frame_cpu_ms"] = worstCpuMs;
  state.counters["allocs_per_fight_frame"] = allocs / frames;
  state.counters["allocs_per_frame_without_copies"] = quietFrames > 0 ? quietAllocs / quietFrames : 0;
  World::Reset();
}
void BM_PlaneBossFightFrame(benchmark::State& state) { BossFightFrame(state, 7); }
void BM_TankBossFightFrame(benchmark::State& state) { BossFightFrame(state, 9); }
BENCHMARK(BM_PlaneBossFightFrame)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_TankBossFightFrame)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
