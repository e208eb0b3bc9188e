/*
 * Lends the tutorial's stage counters to the shared level code while the scene lives, and gives
 * the run's own numbers back when it goes. OnCreate saves and replaces them, and OnDestroy
 * reverses that. Between the two, StageClear awards the bonus and shows the banner, and NextScene
 * closes the curtain, counts the stage and loads the comic.
 */
#include "game/tutorial/Tut_LevelGenerator.h"

#include "engine/ComponentTypes.h"

#include "engine/Inspector.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/animation/Animation.h"
#include "engine/ui/Text.h"
#include "game/audio_text/SoundManager.h"
#include "game/level/LevelGenerator.h"
#include "game/player/Zorvik.h"
#include "game/tutorial/TutorialEnd.h"

using namespace engine;

void Tut_LevelGenerator::Describe(ClassBuilder<Tut_LevelGenerator>& c) {
  c.Field("activeTerrain", &Tut_LevelGenerator::activeTerrain);
  c.Field("snapObject", &Tut_LevelGenerator::snapObject);
  c.Op("StageClear", &Tut_LevelGenerator::StageClear);
  c.Op("NextScene", &Tut_LevelGenerator::NextScene);
  // The values are read whenever the function is called, so the inspector sees the current ones.
  Inspector::AddStatics("Tut_LevelGenerator", [] {
    return nlohmann::json{{"currentStage", currentStage}, {"terrainsPassed", terrainsPassed},
                          {"checkpoint", checkpoint}, {"minimalLevel", minimalLevel}};
  });
}

// Touches only the tutorial's counters, not those of LevelGenerator.
void Tut_LevelGenerator::ResetStatics() {
  currentStage = 1;
  terrainsPassed = 0;
  currentBossPlaneLevel = currentBossShipLevel = currentBossTankLevel = 1;
  minimalLevel = 2;
  checkpoint = false;
}

void Tut_LevelGenerator::OnCreate() {
  activeTerrain = Object()->FindChild("TerrainPreset3");
  if (SceneObject* t = activeTerrain.get()) snapObject = t->FindChild("SnapObject");
  // The shared code counts in the run's statics: give it the tutorial's until the scene goes.
  main_ = {LevelGenerator::currentStage, LevelGenerator::terrainsPassed, Zorvik::score, Zorvik::numberOfKills,
           LevelGenerator::checkpoint};
  // Must follow the save into main_, or the run's numbers would be lost.
  LevelGenerator::currentStage = currentStage;
  LevelGenerator::terrainsPassed = terrainsPassed;
  LevelGenerator::checkpoint = checkpoint;
  Zorvik::score = 0;
  Zorvik::numberOfKills = 0;
  // Tells OnDestroy that main_ holds real values to put back.
  swapped_ = true;
}

void Tut_LevelGenerator::OnDestroy() {
  // Without a swap, restoring would overwrite the run's numbers with values that were never saved.
  if (!swapped_) return;
  // Taken back before the run's numbers return, so the stage counted by NextScene is kept for the
  // tutorial.
  currentStage = LevelGenerator::currentStage;
  terrainsPassed = LevelGenerator::terrainsPassed;
  LevelGenerator::currentStage = main_.currentStage;
  LevelGenerator::terrainsPassed = main_.terrainsPassed;
  LevelGenerator::checkpoint = main_.checkpoint;
  Zorvik::score = main_.score;
  Zorvik::numberOfKills = main_.numberOfKills;
  swapped_ = false;
}

void Tut_LevelGenerator::StageClear() {
  // With no plane in the scene the bonus goes straight into the shared score.
  if (Zorvik* plane = Zorvik::Instance()) plane->AddScore(kStageBonus * currentStage);
  else Zorvik::score += kStageBonus * currentStage;
  // Writes levels, stars, high score and weapon counts; the current score is in neither record.
  Zorvik::SavePlaneState();
  if (SceneObject* label = World::Find("StageText"))
    if (auto* text = label->GetComponent<Text>()) text->text = "STAGE " + std::to_string(currentStage);
  if (SoundManager* sound = SoundManager::Instance()) sound->Play_StageClear();
  if (SceneObject* banner = World::Find("StageClearHolder/AnimationHolder"))
    if (auto* a = banner->GetComponent<Animation>()) a->Play();
}

Task Tut_LevelGenerator::NextScene() {
  TutorialEnd::CloseCurtain();
  // The scene must not change until the curtain has had time to close.
  co_await WaitSeconds(kCurtainCloses);
  // Raises the borrowed counter. OnDestroy then copies it to the tutorial's currentStage, so 1
  // becomes 2, and the run's own stage is unaffected.
  ++LevelGenerator::currentStage;
  TutorialEnd::LoadComic();
}
