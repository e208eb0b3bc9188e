// 2D physics: a boss-fight frame with N moving trigger colliders, their contacts and callbacks,
// pooled shots switched off and on again.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "engine/ComponentTypes.h"
#include "bench/AllocationCounter.h"
#include "engine/AppStatics.h"
#include "engine/Layers.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/LayerCollisions.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"

using namespace engine;

namespace {

int events = 0;

// The view: 18 x 32 for 500 colliders, grown with N so the crowd (and contacts per collider)
// stays the same.
float halfWidth = 9, halfHeight = 16;

// Shots switched off (out of view, or spent on a hit) wait here to be fired again.
std::vector<Ref<SceneObject>> parked;

void Park(SceneObject* shot) {
  shot->SetActive(false);
  parked.push_back(shot);
}

// Counts what it is told, as a hit handler would; an enemy spends the player's shot that hits it.
class HitCounter : public Component {
 public:
  bool spendsShots = false;
  int touching = 0;
  void OnTriggerEnter(Collider2D& other) override {
    ++events;
    ++touching;
    if (spendsShots && other.Object()->tag == "PlayerBullet") Park(other.Object());
  }
  void OnTriggerExit(Collider2D&) override {
    ++events;
    --touching;
  }
};

// A pooled shot leaving the view is switched off.
class Recycle : public Component {
 public:
  void Update() override {
    float y = Object()->Position().y;
    if (y > halfHeight || y < -halfHeight) Park(Object());
  }
};

// Fires the parked shots again from their side of the view, as the guns do.
class Gun : public Component {
 public:
  void Update() override {
    for (const Ref<SceneObject>& r : parked) {
      SceneObject* shot = r.get();
      Vector3 p = shot->Position();
      shot->SetPosition({p.x, p.y > 0 ? -halfHeight : halfHeight, 0});
      shot->SetActive(true);
    }
    parked.clear();
  }
};

// A formation of enemies swaying as one (they move through their parent).
class Sway : public Component {
 public:
  float phase = 0;
  void Update() override {
    float t = float(Time::time) + phase;
    Object()->SetLocalPosition({std::sin(t) * 2, Object()->LocalPosition().y, 0});
    Object()->SetLocalEulerAngles({0, 0, std::sin(t * 0.7f) * 20});
  }
};

// A star drifting down the view.
class Drift : public Component {
 public:
  void Update() override {
    Vector3 p = Object()->Position();
    p.y -= 2 * Time::deltaTime;
    if (p.y < -halfHeight) p.y = halfHeight;
    Object()->SetPosition(p);
  }
};

SceneObject* Shot(const char* layer, Vector2 at, Vector2 velocity, float radius) {
  SceneObject* o = World::CreateObject("Shot");
  o->layer = Layers::Index(layer);
  o->tag = layer;
  o->SetPosition({at.x, at.y, 0});
  o->AddComponent<CircleCollider2D>()->radius = radius;
  o->AddComponent<Rigidbody2D>()->velocity = velocity;
  o->AddComponent<Recycle>();
  o->AddComponent<HitCounter>();
  return o;
}

void BuildBossFight(int n) {
  Log::Silence();
  World::Reset();
  AppStatics::ResetAll();
  Layers::SetNames({"Default", "UI", "Player", "PlayerBullet", "EnemyPlane", "EnemyBullet", "Collectable", "Terrain"});
  for (int a = 0; a < LayerCollisions::kMaxLayers; ++a)
    for (int b = 0; b < LayerCollisions::kMaxLayers; ++b) LayerCollisions::Set(a, b, false);
  auto touch = [](const char* a, const char* b) { LayerCollisions::Set(Layers::Index(a), Layers::Index(b), true); };
  touch("Player", "EnemyPlane");
  touch("Player", "EnemyBullet");
  touch("Player", "Collectable");
  touch("Player", "Terrain");
  touch("PlayerBullet", "EnemyPlane");
  Random::Seed(7);
  float k = std::sqrt(float(n) / 500.0f);
  halfWidth = 9 * k;
  halfHeight = 16 * k;
  auto x = [] { return Random::Range(-halfWidth, halfWidth); };
  auto y = [] { return Random::Range(-halfHeight, halfHeight); };

  SceneObject* player = World::CreateObject("Zorvik");
  player->layer = Layers::Index("Player");
  player->AddComponent<BoxCollider2D>()->size = {1.2f, 1.2f};
  player->AddComponent<HitCounter>();
  player->AddComponent<Gun>();
  parked.clear();
  parked.reserve(size_t(n));
  for (float side : {-1.0f, 1.0f}) {  // walls along the sides of the view
    SceneObject* wall = World::CreateObject("Wall");
    wall->layer = Layers::Index("Terrain");
    wall->AddComponent<EdgeCollider2D>()->points = {{side * halfWidth, -halfHeight}, {side * halfWidth, halfHeight}};
  }
  int made = 3;
  int enemies = n / 5, formations = std::max(1, enemies / 10);
  for (int f = 0; f < formations; ++f) {
    SceneObject* holder = World::CreateObject("Formation");
    holder->SetPosition({0, y(), 0});
    holder->AddComponent<Sway>()->phase = float(f);
    for (int e = f; e < enemies; e += formations, ++made) {
      SceneObject* enemy = World::CreateObject("Enemy", holder);
      enemy->layer = Layers::Index("EnemyPlane");
      enemy->SetLocalPosition({x(), Random::Range(-2.0f, 2.0f), 0});
      enemy->AddComponent<BoxCollider2D>()->size = {0.9f, 0.7f};
      enemy->AddComponent<HitCounter>()->spendsShots = true;
    }
  }
  for (int i = 0; i < n / 20; ++i, ++made) {
    SceneObject* star = World::CreateObject("Star");
    star->layer = Layers::Index("Collectable");
    star->SetPosition({x(), y(), 0});
    star->AddComponent<CircleCollider2D>()->radius = 0.3f;
    star->AddComponent<Drift>();
    star->AddComponent<HitCounter>();
  }
  int enemyShots = (n - made) * 2 / 5;
  for (int i = 0; i < enemyShots; ++i, ++made) Shot("EnemyBullet", {x(), y()}, {Random::Range(-2.0f, 2.0f), -6}, 0.15f);
  for (; made < n; ++made) Shot("PlayerBullet", {x(), y()}, {0, 20}, 0.12f);
  for (int i = 0; i < 300; ++i) World::Step(0.02f);  // past every Start, and every list at its size
}

// One frame of 0.02 s: exactly one physics step, with everyone's Update around it.
void BM_PhysicsFrame(benchmark::State& state) {
  int n = int(state.range(0));
  BuildBossFight(n);
  size_t allocations = 0, frames = 0, contacts = 0;
  events = 0;
  for (auto _ : state) {
    AllocationCounter counter;
    World::Step(0.02f);
    allocations += counter.Count();
    contacts += Physics2D::ContactCount();
    ++frames;
  }
  state.counters["colliders"] = n;
  state.counters["contacts"] = double(contacts) / double(frames);
  state.counters["callbacks_per_frame"] = double(events) / double(frames);
  state.counters["allocs_per_frame"] = double(allocations) / double(frames);
  World::Reset();
}
BENCHMARK(BM_PhysicsFrame)->Arg(100)->Arg(250)->Arg(500)->Arg(1000)->Arg(2000)->Unit(benchmark::kMicrosecond);

}  // namespace

namespace {

// Switching off a collider among N in a touching crowd (each touches about eight neighbours): the
// time per switch-off should depend on its own contacts, not on N. Timed: 100 switch-offs; between
// rounds they are switched on again and a step finds their contacts.
void BM_PhysicsColliderSwitchOff(benchmark::State& state) {
  const int n = int(state.range(0));
  Log::Silence();
  World::Reset();
  AppStatics::ResetAll();
  LayerCollisions::Set(0, 0, true);  // the crowd is on the default layer; other benchmarks clear the table
  std::vector<Collider2D*> crowd;
  const int side = int(std::ceil(std::sqrt(double(n))));
  for (int i = 0; i < n; ++i) {
    SceneObject* o = World::CreateObject("Member");
    o->SetPosition({float(i % side) * 0.8f, float(i / side) * 0.8f, 0});
    auto* c = o->AddComponent<CircleCollider2D>();
    c->radius = 0.6f;
    crowd.push_back(c);
  }
  World::Step(0.02f);
  size_t round = 0, switchedOff = 0;
  for (auto _ : state) {
    for (int k = 0; k < 100; ++k) crowd[(round * 100 + size_t(k) * 37) % crowd.size()]->SetEnabled(false);
    switchedOff += 100;
    state.PauseTiming();
    for (Collider2D* c : crowd) c->SetEnabled(true);
    World::Step(0.02f);
    ++round;
    state.ResumeTiming();
  }
  state.counters["colliders"] = n;
  state.counters["contacts"] = double(Physics2D::ContactCount());
  state.counters["ns_per_switch_off"] =
      benchmark::Counter(double(switchedOff), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  World::Reset();
}
// A fixed count of rounds: the untimed step between rounds would otherwise run thousands of times.
BENCHMARK(BM_PhysicsColliderSwitchOff)->Arg(500)->Arg(2000)->Arg(8000)->Iterations(40)->Unit(benchmark::kMicrosecond);

}  // namespace
