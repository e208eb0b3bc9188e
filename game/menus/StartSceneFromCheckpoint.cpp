/*
 * Starts a run from this button's stage through PlayButton and then sets the boss variants shared
 * through LevelGenerator.
 */
#include "game/menus/StartSceneFromCheckpoint.h"

#include "engine/ComponentTypes.h"

#include <string>

#include "engine/Log.h"
#include "game/level/LevelGenerator.h"
#include "game/menus/PlayButton.h"

using namespace engine;

void StartSceneFromCheckpoint::Describe(ClassBuilder<StartSceneFromCheckpoint>& c) {
  c.Field("startingStage", &StartSceneFromCheckpoint::startingStage);
  c.Op("ContinueFromStage", &StartSceneFromCheckpoint::ContinueFromStage);
  c.Op("DisableCheckpointButtons", &StartSceneFromCheckpoint::DisableCheckpointButtons);
}

void StartSceneFromCheckpoint::DisableCheckpointButtons() { PlayButton::DisableAllEntries(); }

void StartSceneFromCheckpoint::ContinueFromStage() {
  Log::Line("startPrice " + std::to_string(PlayButton::Price(startingStage)));
  // When Continue returns false no run begins from here, so the shared boss variants are not set
  // for this stage.
  if (!PlayButton::Continue(*this, startingStage, minimalLevel)) return;
  SetBossVariants(startingStage);
}

void StartSceneFromCheckpoint::SetBossVariants(int stage) {
  // Stages below 4 give variant 1, stages 4 to 6 give 2, and 7 or more give 3, so the default
  // starting stage 26 gets 3.
  const int v = stage >= 7 ? 3 : stage >= 4 ? 2 : 1;
  LevelGenerator::currentBossPlaneLevel = LevelGenerator::currentBossShipLevel =
      LevelGenerator::currentBossTankLevel = v;
}
