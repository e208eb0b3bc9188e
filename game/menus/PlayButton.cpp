#include "game/menus/PlayButton.h"

#include "engine/ComponentTypes.h"

#include "engine/Clock.h"
#include "engine/SceneObject.h"
#include "engine/Scenes.h"
#include "engine/Settings.h"
#include "engine/animation/Animation.h"
#include "game/audio_text/SoundManager.h"
#include "game/level/LevelGenerator.h"
#include "game/level/MoveBg.h"
#include "game/menus/FindByPath.h"
#include "game/player/PopUpHandler.h"
#include "game/player/Zorvik.h"

using namespace engine;

void PlayButton::Describe(ClassBuilder<PlayButton>& c) {
  c.Op("StartLoadingScreenAnimation", &PlayButton::StartLoadingScreenAnimation);
  c.Op("LoadScene", &PlayButton::LoadScene);
}

void PlayButton::StartLoadingScreenAnimation() {
  StartSequence("LoadScene", LoadScene());
  if (SceneObject* holder = FindByPath("LoadingHolder/AnimationHolder"))
    if (auto* a = holder->GetComponent<Animation>()) a->Play("LoadingArrival2New");
}

void PlayButton::ResetRun(int stage) {
  LevelGenerator::checkpoint = true;
  PopUpHandler::gameStarted = false;
  Zorvik::score = 0;
  MoveBg::hasBridge = false;
  LevelGenerator::currentStage = stage;
  LevelGenerator::terrainsPassed = 0;
  LevelGenerator::currentBossPlaneLevel = LevelGenerator::currentBossShipLevel =
      LevelGenerator::currentBossTankLevel = 1;
  Zorvik::numberOfKills = 0;
}

Task PlayButton::LoadScene() {
  Settings::SetString("VremeQuit", Clock::Now().ToText());
  numberOfPlays = Settings::GetInt("NumOfPlays") + 1;
  Settings::SetInt("NumOfPlays", numberOfPlays);
  (void)Settings::Flush();  // a failed write has warned; the run starts all the same
  SoundManager* sound = SoundManager::Instance();
  if (sound) sound->Play_DoorClosing();
  ResetRun(1);
  if (sound) sound->Stop_MenuMusic();
  co_await WaitSeconds(kLeaveSeconds);
  Scenes::Load(LevelGenerator::kFirstStageScene);
}
