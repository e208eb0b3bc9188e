#pragma once
// The stage's level generator. For now only its run-wide statics: the stage counter, the checkpoint
// flag that makes the first scene of a run wait for the start tap, the terrain count and the boss
// variants. Chaining terrain, bosses and stage clear are added with the level code.
#include <optional>
#include <vector>

#include "engine/Component.h"
#include "engine/ClassBuilderFwd.h"
#include "engine/Singleton.h"

class LevelGenerator : public engine::Component, public engine::Singleton<LevelGenerator> {
 public:
  bool stageCleared = false;  // while set, sending the app to the background opens no pause screen
  int terenaUPocetku = 8;     // pieces in a stage's chain, the start piece included

  static inline int terrainsPassed = 0;  // laid pieces that left the view in this stage
  static inline int currentStage = 1;    // stage number within the run, from 1
  static inline int currentBossPlaneLevel = 1, currentBossShipLevel = 1, currentBossTankLevel = 1;  // 1 to 3
  static inline std::optional<std::vector<int>> levels;  // stage-scene indexes not yet drawn; absent until filled
  static inline int minimalLevel = 2;     // lowest index put into the bag
  static inline bool checkpoint = false;  // the first scene of a run waits for the start tap

  static void Describe(engine::ClassBuilder<LevelGenerator>& c);
  static void ResetStatics();
};
