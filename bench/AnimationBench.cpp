// A frame of N playing animations with five tracks each (position, rotation, a child's scale, colour
// and height) and one event per loop; the budget is 0.2 ms for 200, with nothing allocated.
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include "bench/AllocationCounter.h"
#include "engine/AppStatics.h"
#include "engine/ComponentTypes.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/animation/Animation.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/render/Colorable.h"

using namespace engine;

namespace {

// Holds a colour behind the Colorable interface, so the clip's colour track has something to write
// to without any drawing.
class BenchTint : public Component, public Colorable {
 public:
  Color color;
  Color GetColor() const override { return color; }
  void SetColor(Color c) override { color = c; }
};

// Receives the clip's event: Describe publishes Beat under the name that the event's "op" gives,
// and the event's "arg" of 1 arrives as n.
class BenchBeat : public Component {
 public:
  int beats = 0;
  static void Describe(ClassBuilder<BenchBeat>& c) { c.Op("Beat", &BenchBeat::Beat); }
  void Beat(int n) { beats += n; }
};

const AnimationClip& FiveTrackClip() {
  // A local static, so the clip is built and added once, on the first call, however often
  // BuildScene runs.
  static const AnimationClip& clip = [] () -> const AnimationClip& {
    auto keys3 = [](nlohmann::json a, nlohmann::json b, nlohmann::json c) {
      // Keys at 0, 0.5 and 1 s. The tracks below end where they began, 360 degrees being the same
      // turn as 0, so the loop closes without a jump.
      return nlohmann::json::array({{{"time", 0}, {"value", a}}, {{"time", 0.5}, {"value", b}}, {{"time", 1}, {"value", c}}});
    };
    nlohmann::json doc = {
        {"length", 1},
        {"wrap", "loop"},
        {"tracks",
         {{{"property", "position"}, {"keys", keys3({0, 0, 0}, {1, 2, 0}, {0, 0, 0})}},
          {{"property", "rotation.z"}, {"keys", keys3(0, 180, 360)}},
          {{"path", "Body"}, {"property", "scale"}, {"keys", keys3({1, 1}, {2, 2}, {1, 1})}},
          {{"path", "Body"}, {"property", "color"}, {"keys", keys3({1, 1, 1, 1}, {1, 0, 0, 0.5}, {1, 1, 1, 1})}},
          {{"path", "Body"}, {"property", "position.y"}, {"keys", keys3(0, 0.5, 0)}}}},
        {"events", {{{"time", 0.5}, {"op", "Beat"}, {"arg", 1}}}},
    };
    return AnimationClip::Add("Bench/FiveTracks", AnimationClip::FromJson(doc, "bench/FiveTracks.json"));
  }();
  return clip;
}

// The benchmark library may call a benchmark several times per argument while it settles on an
// iteration count, so each build starts by emptying the world.
void BuildScene(int count) {
  Log::Silence();
  World::Reset();
  AppStatics::ResetAll();
  ComponentTypes::Register<BenchBeat>("BenchBeat");
  const AnimationClip& clip = FiveTrackClip();
  for (int i = 0; i < count; ++i) {
    SceneObject* o = World::CreateObject("Animated");
    o->AddComponent<BenchBeat>();
    // The name has to match the "path" of the three tracks aimed at this child.
    SceneObject* body = World::CreateObject("Body", o);
    body->AddComponent<BenchTint>();
    auto* a = o->AddComponent<Animation>();
    a->AddClip(clip, {}, true);
    // With 200 objects, number 50 starts at 0.25. The one-second loop lasts 60 steps, so about 3
    // or 4 events fall in each frame instead of all 200 in one.
    a->DefaultState()->SetNormalizedTime(float(i) / float(count));  // spread the events over the loop
    a->Play();
  }
  for (int i = 0; i < 10; ++i) World::Step(1.0f / 60.0f);  // past the first frames
}

void BM_AnimationFrame(benchmark::State& state) {
  const int count = int(state.range(0));
  BuildScene(count);
  // Measured apart from the timed loop. 120 frames are two seconds, or two loops of the clip, so
  // events and wrapping are part of the average.
  const double allocationsPerFrame = AllocationCounter::PerFrameOver(120);
  for (auto _ : state) World::Step(1.0f / 60.0f);
  // Asked of the animation system rather than copied from count, so a difference from the argument
  // would show in the results.
  state.counters["animations"] = double(AnimationSystem::Instance().Count());
  state.counters["allocs_per_frame"] = allocationsPerFrame;
  World::Reset();
}
BENCHMARK(BM_AnimationFrame)->Arg(200)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
