// A frame of N sprites flying through the main camera's view (each crossing an edge about once a
// second, so visibility changes every frame) plus N/10 particle streams; nothing may be allocated.
#include <benchmark/benchmark.h>

#include "engine/ComponentTypes.h"
#include "bench/AllocationCounter.h"
#include "engine/AppStatics.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/camera/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Visibility.h"

using namespace engine;

namespace {

// Climbs 18 units a second, 0.3 a frame, from -9 to 9, so a lap takes about a second. The view
// reaches from -5 to 5, which gives one appearance and one disappearance a lap.
class BenchBullet : public Component {
 public:
  int changes = 0;
  void Update() override {
    SceneObject* o = Object();
    Vector3 p = o->Position();
    p.y = p.y > 9 ? -9 : p.y + 18 * Time::deltaTime;
    o->SetPosition(p);
  }
  void OnBecameVisible() override { ++changes; }
  void OnBecameInvisible() override { ++changes; }
};

void BuildScene(int count) {
  Log::Silence();
  World::Reset();
  AppStatics::ResetAll();
  Visibility::Install();
  SceneObject* camObject = World::CreateObject("Main Camera");
  camObject->tag = "MainCamera";
  camObject->SetPosition({0, 0, -30});
  camObject->AddComponent<Camera>()->orthographicSize = 5;
  for (int i = 0; i < count; ++i) {
    SceneObject* o = World::CreateObject("Bullet");
    // Nine columns from -2.4 to 2.4, with the heights spread evenly over the 18-unit lap. About
    // 10/18 of the sprites are therefore in view at any time, some 278 of 500, and the load stays
    // even.
    o->SetPosition({float(i % 9) * 0.6f - 2.4f, -9 + 18 * float(i) / float(count), 0});
    o->AddComponent<SpriteRenderer>()->size = {0.3f, 0.6f};
    o->AddComponent<BenchBullet>();
  }
  for (int i = 0; i < count / 10; ++i) {
    SceneObject* o = World::CreateObject("Point1");
    o->SetPosition({float(i % 5) - 2, float(i % 7) - 3, 0});
    auto* ps = o->AddComponent<ParticleSystem>();
    // 30 a second living 1 s settle at about 30 particles, below the cap of 40, so births and
    // deaths go on all the time.
    ps->emissionRate = 30;
    ps->startLifetime = 1;
    ps->maxParticles = 40;
  }
  for (int i = 0; i < 120; ++i) World::Step(1.0f / 60.0f);  // pools filled, streams at full size
}

void BM_RenderRecordsFrame(benchmark::State& state) {
  const int count = int(state.range(0));
  BuildScene(count);
  // Measured ahead of the timed loop, which leaves nothing but the step in the loop's time.
  const double allocationsPerFrame = AllocationCounter::PerFrameOver(120);
  for (auto _ : state) World::Step(1.0f / 60.0f);
  state.counters["renderers"] = double(Visibility::Instance().TrackedCount());
  state.counters["allocs_per_frame"] = allocationsPerFrame;
  World::Reset();
}
BENCHMARK(BM_RenderRecordsFrame)->Arg(500)->Arg(2000)->Unit(benchmark::kMicrosecond);

}  // namespace
