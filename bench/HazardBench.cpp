// Enemy hazards all at once: six particle streams of 100 particles, two tesla pairs (heads with a
// beam, planes with their lines), a labyrinth of six walls, ten homing rockets and ten missiles
// (five on physics bodies, five turning smoothly), all live on the HazardRange stage around a
// target that circles in view, so every rocket and missile keeps turning. The plane is invincible.
//
// BM_HazardsLive times whole frames with all of it; BM_HazardsBaseline the same stage without the
// hazards, so the difference is what the hazards cost. Both count heap allocations per frame.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <string>

#include "bench/AllocationCounter.h"
#include "bench/FreshGame.h"
#include "engine/ComponentTypes.h"
#include "engine/Layers.h"
#include "engine/Scenes.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/camera/Camera.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/level/AirLavirint.h"
#include "game/level/Enemy.h"
#include "game/level/EnemyDamage.h"
#include "game/level/Homming.h"
#include "game/level/Missile.h"
#include "game/level/OP.h"
#include "game/level/ParticleFollow.h"
#include "game/level/TeslaEnemy.h"
#include "game/level/TeslaEnemy1.h"
#include "game/player/Zorvik.h"

using namespace engine;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// The object comes back switched off, so components, fields and children can be put in place
// before any of it runs; the caller has to finish with On. The position is set after parenting and
// is a world position. Without a layer name the object keeps the layer it was created with.
SceneObject* Obj(const std::string& name, Vector3 at, SceneObject* parent = nullptr, const char* layer = nullptr) {
  SceneObject* o = World::CreateObject(name, parent);
  o->SetActive(false);
  o->SetPosition(at);
  if (layer) o->layer = Layers::Index(layer);
  return o;
}

void On(SceneObject* o) { o->SetActive(true); }

// The camera's depth is dropped, so everything placed from this point lies at z 0.
Vector3 ViewCentre() {
  const Vector3 c = Camera::Main()->Object()->Position();
  return {c.x, c.y, 0};
}

// The hazards ride under one holder that climbs with the view, as waves do.
SceneObject* holder_ = nullptr;
// Both pointers are set anew by OpenRange for each run, and Frame uses both, so OpenRange has to
// come first. The target is a child of the holder.
SceneObject* target_ = nullptr;

// Returned still switched off, so that the caller can add more to it first, as TeslaPairs does
// with the LineRenderer of the planes. The EnemyHIT sprite starts disabled.
Enemy* Goblin(const std::string& name, Vector3 at, SceneObject* parent) {
  SceneObject* o = Obj(name, at, parent, "EnemyPlane");
  o->AddComponent<CircleCollider2D>()->radius = 0.8f;
  o->AddComponent<SpriteRenderer>()->sprite = "GoblinTesla";
  Enemy* e = o->AddComponent<Enemy>();
  e->HasGun = false;
  World::CreateObject("BulletPool", o);
  World::CreateObject("EnemyHIT", o)->AddComponent<SpriteRenderer>()->SetEnabled(false);
  return e;
}

// The beam sits at its parent's position, midway between the two enemies. With edge set it gets an
// edge collider that is given no points here, otherwise a fixed box 4.2 wide, for heads that stand
// 5 apart.
SceneObject* Beam(SceneObject* parent, bool edge) {
  SceneObject* beam = Obj("TeslaBeam", parent->Position(), parent, "EnemyBullet");
  beam->tag = "Laser";
  if (edge) beam->AddComponent<EdgeCollider2D>();
  else beam->AddComponent<BoxCollider2D>()->size = {4.2f, 0.4f};
  beam->AddComponent<EnemyDamage>()->damage = 8;
  return beam;
}

// Each pair is built from the inside out: goblin, animation holder, head or slot, beam, and the
// pair itself last. The holder is already on by then, so switching on the pair is what brings the
// finished group to life at once.
void TeslaPairs(Vector3 c) {
  SceneObject* pair = Obj("TeslaPair", c + Vector3{-4, 6, 0}, holder_);
  for (const char* side : {"Left", "Right"}) {
    // Made a std::string because == on two plain char pointers would compare addresses, not
    // letters.
    const float dx = std::string(side) == "Left" ? -2.5f : 2.5f;
    SceneObject* head = Obj(std::string("EnemyTeslaHead") + side, pair->Position() + Vector3{dx, 0, 0}, pair);
    SceneObject* anim = Obj("AnimationHolder", head->Position(), head);
    On(Goblin("RocketKamikazeHolder", head->Position(), anim)->Object());
    On(anim);
    On(head);
  }
  On(Beam(pair, false));
  pair->AddComponent<TeslaEnemy>();
  On(pair);

  SceneObject* planes = Obj("TeslaPair1", c + Vector3{4, 6, 0}, holder_);
  for (int i = 0; i < 2; ++i) {
    // First stands 3 to the left and Second 3 to the right of a centre 4 right of the view's, so
    // at x 1 and 7 from it.
    SceneObject* slot = Obj(i ? "Second" : "First", planes->Position() + Vector3{i ? 3.f : -3.f, 0, 0}, planes);
    SceneObject* anim = Obj("AnimationHolder", slot->Position(), slot);
    Enemy* e = Goblin("EnemiePlane", slot->Position(), anim);
    e->Object()->AddComponent<LineRenderer>();
    On(e->Object());
    On(anim);
    On(slot);
  }
  On(Beam(planes, true));
  planes->AddComponent<TeslaEnemy1>();
  On(planes);
}

void Labyrinth(Vector3 c) {
  // Two walls for each of three rows, at heights 0, 6 and 12 above the maze's origin, which is 2
  // below the view's centre. The ends that face each other leave a gap of 3.5 in each row: 1 to
  // 4.5, then -4.5 to -1, then 0.5 to 4.
  const Vector2 walls[6][3] = {{{-8.5f, 0}, {1, 0}, {1, 2.5f}},    {{4.5f, 2.5f}, {4.5f, 0}, {8.5f, 0}},
                               {{-8.5f, 6}, {-4.5f, 6}, {-4.5f, 8}}, {{-1, 8}, {-1, 6}, {8.5f, 6}},
                               {{-8.5f, 12}, {0.5f, 12}, {0.5f, 13}}, {{4, 12}, {8.5f, 12}, {8.5f, 13}}};
  SceneObject* maze = Obj("Labyrinth", c + Vector3{0, -2, 0}, holder_);
  for (const auto& chain : walls) {
    SceneObject* wall = Obj("Wall", maze->Position(), maze, "EnemyBullet");
    // No points are set on the collider here; the shape is given only by the Corner children
    // below, made in the order of the chain.
    wall->AddComponent<EdgeCollider2D>();
    wall->AddComponent<EnemyDamage>()->damage = 60;
    for (Vector2 p : chain) {
      SceneObject* corner = Obj("Corner", maze->Position() + Vector3{p.x, p.y, 0}, wall);
      corner->AddComponent<LineRenderer>()->useWorldSpace = false;
      On(corner);
    }
    On(wall);
  }
  maze->AddComponent<AirLavirint>();
  On(maze);
}

void Streams(Vector3 c) {
  for (int s = 0; s < 6; ++s) {
    SceneObject* line = Obj("Stream", c, holder_);
    // Six heights 3.2 apart, from -9 to 7. Point2 is 14 to the right and 1.5 higher, so each
    // stream runs at a slant.
    const float y = -9 + 3.2f * float(s);
    SceneObject* from = Obj("Point1", c + Vector3{-7, y, 0}, line, "EnemyBullet");
    from->tag = "Laser";
    auto* ps = from->AddComponent<ParticleSystem>();
    ps->startSpeed = 0;
    ps->maxParticles = 100;
    ps->emissionRate = 400;  // the cap of 100 is reached at once and held
    from->AddComponent<ParticleFollow>()->speed = 8;
    from->AddComponent<EdgeCollider2D>();
    from->AddComponent<EnemyDamage>()->damage = 6;
    On(Obj("Point2", c + Vector3{7, y + 1.5f, 0}, line));
    On(from);
    On(line);
  }
}

void RocketsAndMissiles(Vector3 c) {
  for (int i = 0; i < 10; ++i) {
    // Ten columns from x -7 to 6.5; the rockets start 10 above the view's centre and the missiles
    // 10 below it, so they close in from both sides.
    const Vector3 at = c + Vector3{-7 + 1.5f * float(i), 10, 0};
    SceneObject* rocket = Obj("HommingMissile", at, holder_);
    auto* h = rocket->AddComponent<Homming>();
    h->Target = target_;
    h->speed = 4;
    // The rocket is two objects: the parent carries the homing, the child the layer, tag and
    // collider.
    SceneObject* body = Obj("Rocket", at, rocket, "EnemyBullet");
    body->tag = "LongBullet";
    body->AddComponent<CircleCollider2D>()->radius = 0.35f;
    On(body);
    On(rocket);

    SceneObject* m = Obj(i < 5 ? "Missile" : "OP", c + Vector3{-7 + 1.5f * float(i), -10, 0}, holder_, "EnemyBullet");
    m->AddComponent<CircleCollider2D>()->radius = 0.35f;
    if (i < 5) {
      m->AddComponent<Rigidbody2D>()->velocity = {0, 3};
      auto* missile = m->AddComponent<Missile>();
      missile->target = target_;
      // Far beyond any distance on this stage, so that range plays no part in the run.
      missile->range = 1e9f;
      missile->rotationRate = 120;
    } else {
      auto* op = m->AddComponent<OP>();
      op->target = target_;
      op->speed = 3;
      op->autoDestroyAfter = 1e6f;
    }
    On(m);
  }
}

void OpenRange(bool hazards) {
  FreshGame();
  Scenes::LoadImmediately("HazardRange");
  Input::BeginFrame();
  // One frame of the bare stage runs before the plane and the camera are read.
  World::Step(kFrame);
  Zorvik::Instance()->invincible = true;
  const Vector3 c = ViewCentre();
  holder_ = Obj("BenchHazards", c);
  On(holder_);
  target_ = Obj("CirclingTarget", c, holder_);
  On(target_);
  // The baseline leaves only here, after the holder and target are made, so Frame does the same
  // moving in both benchmarks and the difference is the hazards alone.
  if (!hazards) return;
  TeslaPairs(c);
  Labyrinth(c);
  Streams(c);
  RocketsAndMissiles(c);
}

// The target circles the view's centre, everything climbs with the view.
void Frame(int f) {
  const float a = float(f) * 0.05f;
  // At 0.05 radians a frame a full circle takes about 126 frames, or 2.1 s, which makes about 15
  // units a second, well above the rockets' speed of 4. The position is local, so the circle
  // climbs with the holder.
  target_->SetLocalPosition({5 * std::cos(a), 5 * std::sin(a), 0});
  holder_->Translate({0, 4 * kFrame, 0});
  Input::BeginFrame();
  World::Step(kFrame);
}

void RunFrames(benchmark::State& state, bool hazards) {
  OpenRange(hazards);
  int f = 0;
  for (; f < 180; ++f) Frame(f);  // the streams fill up, every pool and list reaches its size
  double ms = 0, worst = 0;
  size_t frames = 0, allocations = 0;
  for (auto _ : state) {
    AllocationCounter counter;
    const auto start = std::chrono::steady_clock::now();
    // The frame number runs on from the warm-up, so the target doesn't jump when timing starts.
    // The counter is made before the clock starts and read after it stops, which keeps the
    // counting out of ms_per_frame.
    Frame(f++);
    const double took = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    allocations += counter.Count();
    ms += took;
    worst = std::max(worst, took);
    ++frames;
  }
  // The tallies have to be taken before World::Reset. The sum covers all the particle systems
  // found, not just the six streams, which alone make 600 when full.
  int particles = 0;
  std::vector<ParticleSystem*> systems;
  World::FindObjectsOf(systems);
  for (ParticleSystem* p : systems) particles += p->ParticleCount();
  state.counters["ms_per_frame"] = ms / double(frames);
  state.counters["worst_frame_ms"] = worst;
  state.counters["allocs_per_frame"] = double(allocations) / double(frames);
  state.counters["particles"] = particles;
  std::vector<Homming*> rockets;
  std::vector<Missile*> missiles;
  std::vector<OP*> ops;
  World::FindObjectsOf(rockets);
  World::FindObjectsOf(missiles);
  World::FindObjectsOf(ops);
  int steering = 0;
  // Adds one for each rocket whose Homming is still enabled, whereas the missiles below are
  // counted by being found at all.
  for (Homming* h : rockets) steering += h->Enabled();
  state.counters["rockets_steering"] = steering;  // all ten should still be at it
  state.counters["missiles_live"] = double(missiles.size() + ops.size());
  World::Reset();
}

void BM_HazardsLive(benchmark::State& state) { RunFrames(state, true); }
// The fixed count gives both benchmarks the same stretch of the stage: with the 180 warm-up
// frames, 1380 frames or 23 s of game time.
BENCHMARK(BM_HazardsLive)->Unit(benchmark::kMicrosecond)->Iterations(1200);

void BM_HazardsBaseline(benchmark::State& state) { RunFrames(state, false); }
BENCHMARK(BM_HazardsBaseline)->Unit(benchmark::kMicrosecond)->Iterations(1200);

}  // namespace
