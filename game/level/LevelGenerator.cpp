#include "game/level/LevelGenerator.h"

#include "engine/ComponentTypes.h"

#include "engine/Inspector.h"

void LevelGenerator::Describe(engine::ClassBuilder<LevelGenerator>& c) {
  c.Field("stageCleared", &LevelGenerator::stageCleared);
  c.Field("terenaUPocetku", &LevelGenerator::terenaUPocetku);
  engine::Inspector::AddStatics("LevelGenerator", [] {
    return nlohmann::json{{"currentStage", currentStage}, {"terrainsPassed", terrainsPassed}, {"checkpoint", checkpoint}};
  });
}

void LevelGenerator::ResetStatics() {
  terrainsPassed = 0;
  currentStage = 1;
  currentBossPlaneLevel = currentBossShipLevel = currentBossTankLevel = 1;
  levels.reset();
  minimalLevel = 2;
  checkpoint = false;
}
