// Engine core: a busy frame, its allocations, and copying a template.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "bench/AllocationCounter.h"
#include "engine/AppStatics.h"
#include "engine/ComponentTypes.h"
#include "engine/Content.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/World.h"

using namespace engine;

namespace {

// Times a world step and a template copy on small components made for the purpose, so no game
// content is needed. The two frame benchmarks fill the world through the same builder, run it past
// its start-up, then time single steps and average the heap allocations seen in them. The copy
// benchmark writes its own content folder, loads the template from it and times only the copying.
// The world is shared static state, so each benchmark resets it before building and again at the
// end.
class Drift : public Component {
 public:
  float speed = 1;
  void Update() override { Object()->SetLocalPosition(Object()->LocalPosition() + Vector3{0, speed * Time::deltaTime, 0}); }
};
class Spin : public Component {
 public:
  void LateUpdate() override { Object()->SetLocalEulerAngles({0, 0, float(Time::time) * 10}); }
};
class Idle : public Component {
 public:
  int calls = 0;
  // Registers the method under the text name that InvokeRepeating is given later; the two strings
  // must match.
  static void Describe(ClassBuilder<Idle>& c) { c.Op("Tick", &Idle::Tick); }
  void Tick() { ++calls; }
};

// Never finishes, so a started sequence stays alive for the whole run. At 60 steps a second it
// wakes about once in 30 frames, and in the others it only waits.
Task Pulse() {
  for (;;) co_await WaitSeconds(0.5f);
}

// The first objects made get the sequences, so a count above the number of objects starts no more
// than one each.
void BuildBusyWorld(int objects, int sequences) {
  Log::Silence();
  World::Reset();
  for (int i = 0; i < objects; ++i) {
    SceneObject* o = World::CreateObject("Object");
    o->AddComponent<Drift>();
    o->AddComponent<Spin>();
    Idle* idle = o->AddComponent<Idle>();
    if (i < sequences) idle->StartSequence(Pulse());
  }
  for (int i = 0; i < 10; ++i) World::Step(1.0f / 60.0f);  // past every Start
}

void BM_FrameWith2000ObjectsAnd200Sequences(benchmark::State& state) {
  BuildBusyWorld(2000, 200);
  size_t allocations = 0, frames = 0;
  for (auto _ : state) {
    AllocationCounter counter;
    World::Step(1.0f / 60.0f);
    allocations += counter.Count();
    ++frames;
  }
  state.counters["allocs_per_frame"] = double(allocations) / double(frames);
  World::Reset();
}
BENCHMARK(BM_FrameWith2000ObjectsAnd200Sequences)->Unit(benchmark::kMicrosecond);

// A steady frame with delayed calls repeating and an object switched on and off (a pooled bullet).
void BM_SteadyFrameWithRepeatingCallsAndPooling(benchmark::State& state) {
  BuildBusyWorld(500, 50);
  SceneObject* pooled = World::CreateObject("Bullet");
  pooled->AddComponent<Drift>();
  // The pooled object is a root too but has no Idle, so the null test passes over it.
  for (SceneObject* r : World::Roots())
    if (Idle* idle = r->GetComponent<Idle>()) idle->InvokeRepeating("Tick", 0.1f, 0.1f);
  // Ten steps are about 0.167 s, past the 0.1 s delay, so the first repeat falls before counting
  // starts.
  for (int i = 0; i < 10; ++i) World::Step(1.0f / 60.0f);
  size_t allocations = 0, frames = 0;
  for (auto _ : state) {
    AllocationCounter counter;
    // Flips every iteration, so switching on and switching off are both counted, in alternate
    // frames.
    pooled->SetActive(!pooled->ActiveSelf());
    World::Step(1.0f / 60.0f);
    allocations += counter.Count();
    ++frames;
  }
  state.counters["allocs_per_frame"] = double(allocations) / double(frames);
  World::Reset();
}
BENCHMARK(BM_SteadyFrameWithRepeatingCallsAndPooling)->Unit(benchmark::kMicrosecond);

class Link : public Component {
 public:
  Ref<SceneObject> target;
  int value = 0;
  static void Describe(ClassBuilder<Link>& c) {
    c.Field("target", &Link::target);
    c.Field("value", &Link::value);
  }
};

void BM_CopyA100ObjectTemplate(benchmark::State& state) {
  Log::Silence();
  World::Reset();
  ComponentTypes::Register<Link>("BenchLink");
  namespace fs = std::filesystem;
  fs::path dir = fs::temp_directory_path() / "zorvik-bench-content";
  fs::create_directories(dir / "templates");
  std::ofstream(dir / "build.json") << R"({"scenes": []})";
  // A root with 9 groups of 10 leaves: 100 objects, each with a reference into the tree.
  std::ostringstream wave;
  // The count is 1 root + 9 groups + 9 x 10 leaves = 100.
  wave << R"({"name": "Wave", "components": [{"type": "BenchLink"}], "children": [)";
  for (int g = 0; g < 9; ++g) {
    wave << (g ? "," : "") << R"({"name": "Group)" << g
         << R"(", "components": [{"type": "BenchLink", "target": {"ref": ""}}], "children": [)";
    for (int k = 0; k < 10; ++k)
      wave << (k ? "," : "") << R"({"name": "Leaf)" << k
           << R"(", "components": [{"type": "BenchLink", "target": {"ref": "Group)" << g << R"("}}]})";
    wave << "]}";
  }
  wave << "]}";
  std::ofstream(dir / "templates/Wave.json") << wave.str();
  Content::SetRoot(dir.string());
  // Asked for once before the loop, to keep the first load out of the timing.
  Content::Template("Wave");
  std::vector<SceneObject*> made;
  for (auto _ : state) {
    made.push_back(World::Instantiate("Wave", {0, 0, 0}, Quaternion::Identity()));
    // Copies are removed in batches with the clock stopped, so at most 100 copies, or 10,000
    // objects, are alive at once. A last partial batch is left to the reset after the loop.
    if (made.size() == 100) {
      state.PauseTiming();
      for (SceneObject* o : made) World::DestroyNow(o);
      World::Step(0);
      made.clear();
      state.ResumeTiming();
    }
  }
  World::Reset();
  Content::ClearCache();
  fs::remove_all(dir);
}
BENCHMARK(BM_CopyA100ObjectTemplate)->Unit(benchmark::kMicrosecond);

}  // namespace
