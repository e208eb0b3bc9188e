// The front end's drawing: a busy frame (the sample scene plus N sprites and N/10 particle streams)
// drawn by the software renderer into a 540 x 960 picture, the slowest renderer the game meets
// (no GPU). A steady-state draw may not allocate.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include "engine/ComponentTypes.h"
#include "app/AppConfig.h"
#include "app/SceneRenderer.h"
#include "bench/AllocationCounter.h"
#include "engine/AppStatics.h"
#include "engine/Content.h"
#include "engine/Log.h"
#include "engine/Scenes.h"
#include "engine/Settings.h"
#include "engine/World.h"
#include "engine/camera/Camera.h"
#include "engine/input/Input.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/GameComponents.h"

using namespace engine;

namespace {

void BuildScene(int count) {
  Log::Silence();
  World::Reset();
  AppStatics::ResetAll();
  Settings::UseMemoryOnly();
  RegisterGameComponents();
  Content::SetRoot(Content::DefaultRoot());
  Scenes::LoadImmediately("Sample");
  static const char* kSprites[] = {"GreenGoblin", "PlayerBullet", "Star", "PowerUp_Shield", "EnemyBullet"};
  for (int i = 0; i < count; ++i) {
    SceneObject* o = World::CreateObject("Thing");
    o->SetPosition({float(i % 9) * 0.7f - 2.8f, float(i % 17) * 0.7f - 5.6f, 0});
    if (i % 4 == 1) o->SetEulerAngles({0, 0, float(i * 7 % 360)});  // some turned: the slow path
    auto* s = o->AddComponent<SpriteRenderer>();
    s->sprite = kSprites[i % 5];
    s->size = {0.5f, 0.5f};
  }
  for (int i = 0; i < count / 10; ++i) {
    SceneObject* o = World::CreateObject("Stream");
    o->SetPosition({float(i % 5) - 2, float(i % 7) - 3, 0});
    auto* ps = o->AddComponent<ParticleSystem>();
    ps->emissionRate = 30;
    ps->startLifetime = 1;
    ps->startSize = 0.15f;
    ps->maxParticles = 40;
  }
  for (int i = 0; i < 120; ++i) World::Step(1.0f / 60.0f);
}

void BM_AppDrawFrame(benchmark::State& state) {
  BuildScene(int(state.range(0)));
  AppConfig config = AppConfig::Load(Content::Root());
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  size_t allocations;
  {
    SceneRenderer scene(renderer, config);
    SDL_Rect view = SceneRenderer::FitView(540, 960, 9, 16);
    for (int i = 0; i < 3; ++i) scene.Draw(view);  // textures made, lists at full size
    {
      AllocationCounter counter;
      for (int i = 0; i < 30; ++i) scene.Draw(view);
      allocations = counter.Count();
    }
    for (auto _ : state) scene.Draw(view);
    state.counters["drawn"] = scene.DrawnLastFrame();
  }
  state.counters["allocs_per_frame"] = double(allocations) / 30.0;
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(surface);
  World::Reset();
}
BENCHMARK(BM_AppDrawFrame)->Arg(0)->Arg(300)->Unit(benchmark::kMillisecond);

// A stage scene (Arg: its index in the build list, 1 = Woods) a second into a run with the finger
// down (every gun firing), drawn and presented by the software renderer into a 540 x 960 picture:
// the game's real draw, as a window without a graphics card does it. Each iteration also steps the
// game, so the shots and terrain move on.
void BM_AppDrawStage(benchmark::State& state) {
  BuildScene(0);
  Scenes::LoadImmediately(Scenes::NameOf(int(state.range(0))));
  state.SetLabel(Scenes::NameOf(int(state.range(0))));
  World::Step(1.0f / 60.0f);
  SceneObject* circle = World::Find("StartCircleHolder");
  Input::BeginFrame();
  Input::SetPointerDown(Camera::Interface()->WorldToScreenPoint(circle->Position()).xy());
  World::Step(1.0f / 60.0f);
  for (int i = 0; i < 60; ++i) Input::BeginFrame(), World::Step(1.0f / 60.0f);
  AppConfig config = AppConfig::Load(Content::Root());
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  {
    SceneRenderer scene(renderer, config);
    SDL_Rect view = SceneRenderer::FitView(540, 960, 9, 16);
    for (int i = 0; i < 5; ++i) scene.Draw(view), SDL_RenderPresent(renderer);
    for (auto _ : state) {
      state.PauseTiming();
      Input::BeginFrame();
      World::Step(1.0f / 60.0f);
      state.ResumeTiming();
      scene.Draw(view);
      SDL_RenderPresent(renderer);
    }
    state.counters["drawn"] = scene.DrawnLastFrame();
  }
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(surface);
  World::Reset();
}
BENCHMARK(BM_AppDrawStage)->DenseRange(1, 7)->Unit(benchmark::kMillisecond);

}  // namespace
