// Sound operations in a steady frame: hums that are already playing, effects under a switch that is
// off, and a fade-out stepping, all without touching the heap.
#include <benchmark/benchmark.h>

#include "bench/AllocationCounter.h"
#include "engine/AppStatics.h"
#include "engine/Content.h"
#include "engine/Log.h"
#include "engine/Settings.h"
#include "engine/World.h"
#include "engine/audio/AudioSource.h"
#include "game/GameComponents.h"
#include "game/audio_text/SoundManager.h"

using namespace engine;

namespace {

SoundManager* FreshManager() {
  Log::Silence();
  World::Reset();
  AppStatics::ResetAll();
  Settings::UseMemoryOnly();
  Content::SetRoot(Content::DefaultRoot());
  RegisterGameComponents();
  World::Instantiate("SoundManager");
  World::Step(1.0f / 60.0f);
  return SoundManager::Instance();
}

void BM_SoundOperationsPerFrame(benchmark::State& state) {
  SoundManager* sm = FreshManager();
  sm->Play_HelicopterMoving();
  sm->Play_GoblinTesla();
  World::Step(1.0f / 60.0f);
  size_t allocations = 0, frames = 0;
  for (auto _ : state) {
    if (!sm->gameplayMusic->IsPlaying()) {  // keep a fade running: restart it when it ends
      sm->Play_GameplayMusic();
      sm->Stop_GameplayMusic();
    }
    AllocationCounter counter;
    for (int i = 0; i < 50; ++i) {
      sm->Play_HelicopterMoving();  // once: already playing
      sm->Play_GoblinTesla();
    }
    SoundManager::soundOn = 0;
    for (int i = 0; i < 50; ++i) sm->Play_FireBullet();  // switch off: nothing
    SoundManager::soundOn = 1;
    World::Step(1.0f / 60.0f);
    allocations += counter.Count();
    ++frames;
  }
  state.counters["allocs_per_frame"] = double(allocations) / double(frames ? frames : 1);
  AudioSource::Events().clear();
  World::Reset();
}
BENCHMARK(BM_SoundOperationsPerFrame);

}  // namespace
