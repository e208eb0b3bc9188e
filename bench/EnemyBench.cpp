// Enemies: the busiest wave frames, and building a wave from its template.
//
// BM_BusiestWaves: on the TestRange stage with the plane's guns at level 10, three waves of twelve
// shooters (advanced waves 4, 9 and 4 again) fly their paths while two ground groups of five stand in
// view, all firing from the stage's 60-bullet pool; every 2 s the game drops into slow time for 1 s
// and comes back. The frames that build the waves are measured apart: the others must allocate
// nothing. The plane is topped up so it never dies.
//
// BM_BuildWave: one wave of twelve built at a spawner (template copy, set-up of every goblin, the
// look applied), then removed outside the timing.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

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
#include "game/level/Enemy.h"
#include "game/level/EnemyBullet.h"
#include "game/level/LevelGenerator.h"
#include "game/level/SetEnemyWave.h"
#include "game/player/GameManager.h"
#include "game/player/Zorvik.h"

using namespace engine;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

void OpenRange() {
  FreshGame();
  Scenes::LoadImmediately("TestRange");
  Input::BeginFrame();
  World::Step(kFrame);
  Zorvik::mainGunLvl = Zorvik::wingGunLvl = Zorvik::sideGunLvl = 10;
  Zorvik::RefreshDerivedValues();
}

Vector3 Camera() { return Camera::Main()->Object()->Position(); }

SetEnemyWave* Spawner(float dx) {
  SceneObject* s = World::Instantiate("Enemies/Spawner", Camera() + Vector3{dx, 16, 0}, Quaternion::Identity());
  World::Step(kFrame);  // its start copies the palette
  return s->GetComponent<SetEnemyWave>();
}

SceneObject* BuildWave(SetEnemyWave* at, int number) {
  LevelGenerator::terrainsPassed = 9;  // repeat the shared choice: the wave asked for
  at->randomLevelOfEnemy = 3;
  SetEnemyWave::randomNumber = number;
  at->SetEnemyFromPrefab();
  return at->EnemyWave.get();
}

void GroundGroupInView(float dx) {
  SceneObject* g = World::Instantiate("Enemies/GroundGroupLand", Camera() + Vector3{dx, 10, 0}, Quaternion::Identity());
  for (int i = 0; i < 5; ++i) g->Child(i)->SetActive(true);
}

void BM_BusiestWaves(benchmark::State& state) {
  double totalMs = 0, worstMs = 0, buildMs = 0;
  size_t frames = 0, builds = 0, allocations = 0, liveMax = 0, killFrames = 0, killAllocations = 0;
  for (auto _ : state) {
    state.PauseTiming();
    OpenRange();
    GameManager::canMove = true;
    SetEnemyWave* spawners[] = {Spawner(-4), Spawner(0), Spawner(4)};
    GroundGroupInView(-4);
    GroundGroupInView(4);
    for (int f = 0; f < 120; ++f) World::Step(kFrame);  // every clip and sequence has run once
    state.ResumeTiming();
    const int numbers[] = {4, 9, 4};
    for (int f = 0; f < 60 * 9; ++f) {
      Input::BeginFrame();
      if (Zorvik::health < 400) Zorvik::Instance()->AddHealth(Zorvik::healthStart);
      Time::timeScale = f % 120 >= 60 ? 0.1f : 1.0f;  // one second of slow time in every two
      const bool building = f % 20 == 0 && f / 20 < 3;
      const int killsBefore = Enemy::enemiesKilled;
      AllocationCounter counter;
      auto start = std::chrono::steady_clock::now();
      if (building) BuildWave(spawners[f / 20], numbers[f / 20]);
      World::Step(kFrame);
      const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
      if (building) {
        buildMs += ms;
        ++builds;
        continue;
      }
      // A goblin that rams the plane dies: its stars are made from their template, as every star is.
      if (Enemy::enemiesKilled != killsBefore) {
        ++killFrames;
        killAllocations += counter.Count();
      } else {
        allocations += counter.Count();
      }
      totalMs += ms;
      worstMs = std::max(worstMs, ms);
      ++frames;
      liveMax = std::max(liveMax, size_t(EnemyBullet::liveCount));
    }
    state.PauseTiming();
    Time::timeScale = 1;
    World::Reset();
    state.ResumeTiming();
  }
  state.counters["ms_per_frame"] = totalMs / double(frames);
  state.counters["worst_frame_ms"] = worstMs;
  state.counters["allocs_per_frame"] = double(allocations) / double(frames - killFrames);
  state.counters["allocs_per_kill_frame"] = killFrames ? double(killAllocations) / double(killFrames) : 0;
  state.counters["build_frame_ms"] = buildMs / double(builds);
  state.counters["bullets_live_max"] = double(liveMax);

}
BENCHMARK(BM_BusiestWaves)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_BuildWave(benchmark::State& state) {
  OpenRange();
  SetEnemyWave* spawner = Spawner(0);
  for (int i = 0; i < 3; ++i) World::DestroyNow(BuildWave(spawner, 4));  // template read, pools warm
  for (auto _ : state) {
    SceneObject* wave = BuildWave(spawner, 4);
    state.PauseTiming();
    World::DestroyNow(wave);
    World::Step(kFrame);
    state.ResumeTiming();
  }
  World::Reset();
}
BENCHMARK(BM_BuildWave)->Unit(benchmark::kMicrosecond);

}  // namespace
