// Player plane: a minute of the plane under fire on the TestRange stage. Every frame a pooled enemy
// bullet is put onto the plane (hit, bars and texts refreshed, hit flash, sent back to its pool),
// every tenth frame a star is collected, and the shield, magnet and double stars are collected and
// run out in turn. Health is topped up so the plane never dies.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "bench/AllocationCounter.h"
#include "bench/FreshGame.h"
#include "engine/AppStatics.h"
#include "engine/ComponentTypes.h"
#include "engine/Content.h"
#include "engine/Layers.h"
#include "engine/Log.h"
#include "engine/Scenes.h"
#include "engine/Settings.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/physics/CircleCollider2D.h"
#include "game/GameComponents.h"
#include "game/level/EnemyDamage.h"
#include "game/player/Zorvik.h"

using namespace engine;

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kMinute = 60 * 60;
constexpr int kBullets = 32, kStars = 450;
const Vector3 kParked{500, 500, 0};

// A pooled enemy bullet: "ResetBullet" parks it again.
class ParkedBullet : public Component {
 public:
  static void Describe(ClassBuilder<ParkedBullet>& c) { c.Op("ResetBullet", &ParkedBullet::ResetBullet); }
  void ResetBullet() { Object()->SetPosition(kParked); }
};

struct Range {
  std::vector<Ref<SceneObject>> bullets, stars, powerUps;
};

Range OpenRange() {
  FreshGame();
  Scenes::LoadImmediately("TestRange");
  Input::BeginFrame();
  World::Step(kFrame);

  Range r;
  for (int i = 0; i < kBullets; ++i) {
    SceneObject* b = World::CreateObject("EnemyBullet");
    b->layer = Layers::Index("EnemyBullet");
    b->SetPosition(kParked);
    b->AddComponent<CircleCollider2D>()->radius = 0.3f;
    b->AddComponent<EnemyDamage>()->damage = 10;
    b->AddComponent<ParkedBullet>();
    r.bullets.push_back(b);
  }
  // Stars and power-ups exist before the timed part, as enemies would have dropped them.
  for (int i = 0; i < kStars; ++i)
    r.stars.push_back(World::Instantiate("StarHolder", kParked + Vector3{float(i), 0, -45}, Quaternion::Identity()));
  for (int i = 0; i < 12; ++i) {
    static const char* kinds[] = {"Shield", "Magnet", "DoubleStars"};
    r.powerUps.push_back(World::Instantiate(std::string("Collectables/PowerUp_") + kinds[i % 3],
                                            kParked + Vector3{0, float(10 + i), 0}, Quaternion::Identity()));
  }
  return r;
}

// What reaches the plane in this frame.
void Feed(Range& r, int frame) {
  Vector3 plane = Zorvik::Instance()->Object()->Position();
  if (SceneObject* b = r.bullets[size_t(frame) % r.bullets.size()].get()) b->SetPosition(plane);
  if (frame % 10 == 0)
    if (SceneObject* s = r.stars[size_t(frame / 10) % r.stars.size()].get()) s->SetPosition({plane.x, plane.y, -45});
  if (frame % 300 == 0)
    if (SceneObject* p = r.powerUps[size_t(frame / 300) % r.powerUps.size()].get()) p->SetPosition(plane);
  if (Zorvik::health < 200) Zorvik::Instance()->AddHealth(Zorvik::healthStart);
}

void BM_PlaneUnderFireMinute(benchmark::State& state) {
  double worstMs = 0, totalMs = 0;
  size_t frames = 0, allocations = 0;
  for (auto _ : state) {
    state.PauseTiming();
    Range r = OpenRange();
    for (int f = 1; f <= 600; ++f) {  // warm up: every power-up has run, every list has grown
      Input::BeginFrame();
      Feed(r, f);
      World::Step(kFrame);
    }
    state.ResumeTiming();
    for (int f = 601; f <= 600 + kMinute; ++f) {
      Input::BeginFrame();
      Feed(r, f);
      AllocationCounter counter;
      auto start = std::chrono::steady_clock::now();
      World::Step(kFrame);
      double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
      allocations += counter.Count();
      totalMs += ms;
      worstMs = std::max(worstMs, ms);
      ++frames;
    }
    state.PauseTiming();
    World::Reset();
    state.ResumeTiming();
  }
  state.counters["ms_per_frame"] = totalMs / double(frames);
  state.counters["worst_frame_ms"] = worstMs;
  // About one allocation per star collected: the first play of its "StarColect" clip binds the clip's
  // tracks. Stars are made by Instantiate anyway; hits, bars, texts and power-ups allocate nothing.
  state.counters["allocs_per_frame"] = double(allocations) / double(frames);
  state.counters["allocs_per_star"] = double(allocations) / (double(frames) / 10);
}
BENCHMARK(BM_PlaneUnderFireMinute)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
