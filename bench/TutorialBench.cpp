// The whole tutorial, headless: from its first frame, through the lesson (finger held, the forced
// choice answered with the bomb), the boss and its secret weapon, to the comic. The game's own
// budget is a second of wall time for it.
#include <benchmark/benchmark.h>

#include "bench/FreshGame.h"
#include "engine/Log.h"
#include "engine/Scenes.h"
#include "engine/World.h"
#include "engine/camera/Camera.h"
#include "engine/input/Input.h"
#include "game/tutorial/TutorialEvents.h"

using namespace engine;

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr Vector2 kFinger{270, 300};
constexpr int kMaxFrames = 60 * 200;

void Step() {
  Input::BeginFrame();
  World::Step(kFrame);
}

void TapAt(const char* path) {
  SceneObject* o = World::Find(path);
  if (!o) return;
  const Vector2 p = Camera::DrawnBy(*o)->WorldToScreenPoint(o->Position()).xy();
  Input::BeginFrame();
  Input::SetPointerDown(p);
  World::Step(kFrame);
  Input::BeginFrame();
  Input::SetPointerUp();
  World::Step(kFrame);
}

void Hold() {
  Input::BeginFrame();
  Input::SetPointerDown(kFinger);
  World::Step(kFrame);
}

// Frames from the tutorial's first to the comic's.
int PlayTutorial() {
  Scenes::LoadImmediately("TutorialLevel");
  int frames = 1;
  Step();
  TapAt("StartCircleHolder");
  Hold();
  frames += 3;
  bool answered = false;
  while (Scenes::ActiveName() != "ComicScene" && frames < kMaxFrames) {
    if (!answered && TutorialEvents::expectingRelease == TutorialEvents::kChoiceOnScreen) {
      Input::BeginFrame();
      Input::SetPointerUp();
      World::Step(kFrame);
      TapAt("GUICamera/Canvas/SlowTimeScreen/AnimationHolder/PowerUpsHolder/PowerUpBombHolder/AnimationHolder/ButtonUse");
      Hold();
      frames += 4;
      answered = true;
    }
    Step();
    ++frames;
  }
  return frames;
}

void BM_WholeTutorialToTheComic(benchmark::State& state) {
  int frames = 0;
  for (auto _ : state) {
    state.PauseTiming();
    Log::Silence();
    FreshGame();
    state.ResumeTiming();
    frames = PlayTutorial();
  }
  state.counters["frames"] = frames;
  state.counters["reachedComic"] = Scenes::ActiveName() == "ComicScene" ? 1 : 0;
}
BENCHMARK(BM_WholeTutorialToTheComic)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
