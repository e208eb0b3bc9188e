// The busiest boss frames of the game: the variant-3 plane (stage 7) in its third wave with its
// reversible lasers and regular shots out, the star showers of the last two wave-2 parts still
// falling, enemy waves left over from the flight, the player's guns at level 10 and the special
// laser running. Frames are timed for 5 s from the main gun's arming; the allocations of frames that
// made no copy of a template are counted on their own (they should be none).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "bench/AllocationCounter.h"
#include "bench/FreshGame.h"
#include "engine/Scenes.h"
#include "engine/World.h"
#include "engine/camera/Camera.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "game/bosses/BossPart.h"
#include "game/bosses/BossPlane.h"
#include "game/bosses/MainGunFireEvent.h"
#include "game/level/LevelGenerator.h"
#include "game/player/GameManager.h"
#include "game/player/PlaneManager.h"
#include "game/player/PlaneRecords.h"
#include "game/player/Zorvik.h"

using namespace engine;

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr const char* kLeftovers[] = {"EnemyWaves/Basic/EnemyWaveBasic5", "EnemyWaves/Intermediate/EnemyWaveIntermediate3",
                                      "EnemyWaves/Basic/EnemyWaveBasic12"};

void Hold(Vector2 px) {
  Input::BeginFrame();
  Input::SetPointerPosition(px);
  World::Step(kFrame);
}

// Opens stage 7, flies to the boss and shoots its first two waves down by hand; returns when the
// main gun is armed, with the finger held.
BossPlane& ToThirdWave() {
  FreshGame();
  PlaneRecords::Sarma levels;
  levels.mainGunLvl = levels.wingGunLvl = levels.sideGunLvl = levels.laserLvl = 10;
  PlaneRecords::WriteBoth(levels, PlaneRecords::Uzengije{});
  LevelGenerator::SetUpContinuedRun(7);
  Scenes::LoadImmediately("Woods");
  Input::BeginFrame();
  World::Step(kFrame);
  Input::BeginFrame();
  Input::SetPointerDown(Camera::Interface()->WorldToScreenPoint(World::Find("StartCircleHolder")->Position()).xy());
  World::Step(kFrame);
  Input::BeginFrame();
  Input::SetPointerUp();
  World::Step(kFrame);
  Input::BeginFrame();
  Input::SetPointerDown({270, 250});
  World::Step(kFrame);
  Zorvik::health = 1 << 28;
  LevelGenerator* level = LevelGenerator::Instance();
  GameManager* game = GameManager::Instance();
  auto* boss = level->currentBoss->GetComponent<BossPlane>();
  while (!level->bossSummoned) {
    game->speed = 30;
    Hold({270, 250});
  }
  game->speed = 4;
  while (!boss->bossCanMove) Hold({270, 250});
  for (int f = 0; f < 120; ++f) Hold({270, 250});  // the arrival ends: wave 1 armed
  const int waves12 = boss->turretsFirstWave + boss->turretsSecondWave;
  for (int i = 0; i < waves12; ++i) {
    if (auto* part = boss->Parts()[size_t(i)]->GetComponent<BossPart>()) part->TakeDamage(1 << 24);
    if (i == boss->turretsFirstWave - 1 || i == waves12 - 1)
      for (int f = 0; f < 46; ++f) Hold({270, 250});
  }
  return *boss;
}

void BM_BusiestBossFrame(benchmark::State& state) {
  double frames = 0, totalMs = 0, worstMs = 0, allocs = 0, quietFrames = 0, quietAllocs = 0;
  double objects = 0, colliders = 0;
  for (auto _ : state) {
    state.PauseTiming();
    BossPlane& boss = ToThirdWave();
    boss.Parts().back()->GetComponent<BossPart>()->health = 1 << 28;  // the gun stands the whole 5 s
    const Vector3 cam = Camera::Main()->Object()->Position();
    for (const char* wave : kLeftovers) World::Instantiate(wave, {cam.x, cam.y + 4, -30}, Quaternion::Identity());
    PlaneManager::Instance()->StartLaser();
    std::vector<Collider2D*> found;
    state.ResumeTiming();
    for (int f = 0; f < 60 * 5; ++f) {
      const size_t before = World::ObjectCount();
      AllocationCounter counter;
      const auto start = std::chrono::steady_clock::now();
      Hold({270.0f + float(f % 120) - 60, 250});
      const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
      const double n = double(counter.Count());
      totalMs += ms;
      worstMs = std::max(worstMs, ms);
      allocs += n;
      ++frames;
      if (World::ObjectCount() == before) {  // nothing made (nor removed) this frame
        quietAllocs += n;
        ++quietFrames;
      }
      if (f == 60 * 2) {  // the lasers out, the showers still falling
        state.PauseTiming();
        objects += double(World::ObjectCount());
        found.clear();
        World::FindObjectsOf(found);
        colliders += double(std::count_if(found.begin(), found.end(), [](Collider2D* c) { return c->IsActiveAndEnabled(); }));
        state.ResumeTiming();
      }
    }
    state.PauseTiming();
    state.counters["unique_weapon_out"] = boss.Parts().back()->GetComponent<MainGunFireEvent>()->lasers == 1 ? 1 : 0;
    state.ResumeTiming();
  }
  const double runs = double(state.iterations());
  state.counters["objects"] = objects / runs;
  state.counters["active_colliders"] = colliders / runs;
  state.counters["ms_per_frame"] = totalMs / frames;
  state.counters["worst_frame_ms"] = worstMs;
  state.counters["allocs_per_frame"] = allocs / frames;
  state.counters["allocs_per_frame_without_copies"] = quietFrames > 0 ? quietAllocs / quietFrames : 0;
  state.counters["frames_without_copies"] = quietFrames / runs;
  World::Reset();
}
BENCHMARK(BM_BusiestBossFrame)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
