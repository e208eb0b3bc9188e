// Stage scenes: opening one (the scene copied in, the generator's chain laid, the boss template
// copied and parked), and frames of flying while the terrain stream lays a piece for each that
// leaves, with the allocations they make.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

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
#include "game/player/Zorvik.h"

using namespace engine;

namespace {

constexpr float kFrame = 1.0f / 60.0f;
const char* const kStageScenes[] = {"Woods", "Ice", "Lava", "Sea", "Tropic", "Wasteland", "DarkWoods"};

void Step() {
  Input::BeginFrame();
  World::Step(kFrame);
}

// Every stage scene in turn, each opened many times; the files are read once and kept, as in play.
void BM_OpenStageScene(benchmark::State& state) {
  FreshGame();
  Content::ClearCache();
  double coldMs = 0;  // the first open of each scene also reads and parses its files
  for (const char* scene : kStageScenes) {
    auto start = std::chrono::steady_clock::now();
    Scenes::LoadImmediately(scene);
    coldMs = std::max(coldMs, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  double worstMs = 0, totalMs = 0;
  size_t opened = 0;
  for (auto _ : state) {
    for (int stage = 1; stage <= 3; ++stage)  // the plane, the ship and the tank
      for (const char* scene : kStageScenes) {
        LevelGenerator::SetUpContinuedRun(stage);
        auto start = std::chrono::steady_clock::now();
        Scenes::LoadImmediately(scene);
        double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        totalMs += ms;
        worstMs = std::max(worstMs, ms);
        ++opened;
      }
  }
  state.counters["ms_per_open"] = totalMs / double(opened);
  state.counters["worst_open_ms"] = worstMs;
  state.counters["worst_first_open_ms"] = coldMs;
  World::Reset();
}
BENCHMARK(BM_OpenStageScene)->Unit(benchmark::kMillisecond)->Iterations(20);

// Woods at stage 2 (the ship: a bridge, then a stream of water pieces), flown until the boss is in
// place; then a minute of the fight's flying. Measured: the frames of boss time before the banner,
// with the stream laying pieces, and the steady frames after the boss is placed.
void BM_FlyingWithTheTerrainStream(benchmark::State& state) {
  double streamFrames = 0, streamAllocs = 0, fightFrames = 0, fightAllocs = 0, fightMs = 0;
  for (auto _ : state) {
    state.PauseTiming();
    FreshGame();
    LevelGenerator::SetUpContinuedRun(2);
    Scenes::LoadImmediately("Woods");
    Step();
    Input::BeginFrame();
    Input::SetPointerDown(Camera::Interface()->WorldToScreenPoint(World::Find("StartCircleHolder")->Position()).xy());
    World::Step(kFrame);  // the start tap, held: normal time
    Zorvik::health = 1 << 28;
    Zorvik::Instance()->invincible = true;  // the stage's goblins fight back; a health drop would cap the health
    LevelGenerator* level = LevelGenerator::Instance();
    GameManager* game = GameManager::Instance();
    auto* boss = level->currentBoss->GetComponent<BossVehicle>();
    while (!game->bossTime) Step();
    state.ResumeTiming();
    for (;;) {
      AllocationCounter counter;
      Step();
      if (level->bossSummoned) break;  // the banner's frame starts its clip and the music's fade
      streamAllocs += double(counter.Count());
      ++streamFrames;
    }
    state.PauseTiming();
    while (!boss->bossCanMove) Step();
    for (int f = 0; f < 120; ++f) Step();  // the arrival animation ends
    state.ResumeTiming();
    for (int f = 0; f < 3600; ++f) {
      AllocationCounter counter;
      auto start = std::chrono::steady_clock::now();
      Step();
      fightMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
      fightAllocs += double(counter.Count());
      ++fightFrames;
    }
  }
  state.counters["allocs_per_stream_frame"] = streamAllocs / streamFrames;
  state.counters["allocs_per_fight_frame"] = fightAllocs / fightFrames;
  state.counters["ms_per_fight_frame"] = fightMs / fightFrames;
  World::Reset();
}
BENCHMARK(BM_FlyingWithTheTerrainStream)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
