// Ad placements: the frame of a TitleGUI with its diagnostic buttons mirroring readiness, and the
// local service pumped with nothing due. Both run every frame of every scene.
#include <benchmark/benchmark.h>

#include "engine/ComponentTypes.h"
#include "bench/AllocationCounter.h"
#include "engine/AppStatics.h"
#include "engine/Content.h"
#include "engine/Log.h"
#include "engine/Settings.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "game/GameComponents.h"
#include "game/menus/AdService.h"
#include "game/menus/LocalAdService.h"
#include "game/menus/TitleGUI.h"

using namespace engine;

namespace {

// Everything up to the timed loop is setup, so loading the placements and the first frames count
// neither as time nor as allocations.
void BM_TitleGUIFrameWithReadyPlacements(benchmark::State& state) {
  Log::Silence();
  World::Reset();
  RegisterGameComponents();
  AppStatics::ResetAll();
  Settings::UseMemoryOnly();
  Content::SetRoot(Content::DefaultRoot());
  LocalAdService::showCards = false;

  SceneObject* o = World::Instantiate("TitleGUI");
  auto* gui = o->GetComponent<TitleGUI>();
  Ref<Button>* slots[] = {&gui->playPlacement1Button, &gui->loadPlacement2Button, &gui->playPlacement2Button,
                          &gui->loadPlacement3Button, &gui->playPlacement3Button};
  for (Ref<Button>* slot : slots) *slot = World::CreateObject("Button", o)->AddComponent<Button>();
  // The cast is to a reference, so it throws std::bad_cast if another kind of service is current.
  dynamic_cast<LocalAdService&>(AdService::Current()).SetLoadSeconds(0);
  World::Step(1.0f / 60.0f);
  gui->onLoadPlacement2();
  gui->onLoadPlacement3();
  // Ten steps are about 0.17 s of game time.
  for (int i = 0; i < 10; ++i) World::Step(1.0f / 60.0f);  // loaded, reported, quiet

  size_t allocations = 0, frames = 0;
  for (auto _ : state) {
    // A new counter each pass starts from the current total, so only this one step's allocations
    // are added to the sum.
    AllocationCounter counter;
    World::Step(1.0f / 60.0f);
    allocations += counter.Count();
    ++frames;
  }
  state.counters["allocs_per_frame"] = double(allocations) / double(frames);
  // Without this check, a run whose rewarded placement stayed unready would report numbers for a
  // different, idle case.
  if (!gui->IsReady(TitleGUI::kRewarded)) state.SkipWithError("the rewarded placement never became ready");
  // The world and the statics are shared by the whole program, so they are emptied for whichever
  // benchmark runs next.
  World::Reset();
  AppStatics::ResetAll();
}
BENCHMARK(BM_TitleGUIFrameWithReadyPlacements)->Unit(benchmark::kMicrosecond);

}  // namespace
