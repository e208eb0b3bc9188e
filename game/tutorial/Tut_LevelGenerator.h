#pragma once
// The tutorial's level generator. The tutorial flies over one long terrain piece, its child
// "TerrainPreset3": no chain is laid and no boss is loaded. While the tutorial runs, the run's
// counters (stage, pieces passed, score, deaths) are the tutorial's own; the main game's come back
// when the scene goes.
#include "engine/ClassBuilderFwd.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Singleton.h"

class MoveBg;

class Tut_LevelGenerator : public engine::Component, public engine::Singleton<Tut_LevelGenerator> {
 public:
  static constexpr int kStageBonus = 200;
  static constexpr float kCurtainCloses = 2;  // seconds

  engine::Ref<engine::SceneObject> activeTerrain;  // "TerrainPreset3"
  engine::Ref<engine::SceneObject> snapObject;     // its "SnapObject"

  // The tutorial's own counters, kept while the main game's are put aside.
  static inline int currentStage = 1, terrainsPassed = 0;
  static inline int currentBossPlaneLevel = 1, currentBossShipLevel = 1, currentBossTankLevel = 1;
  static inline int minimalLevel = 2;
  static inline bool checkpoint = false;

  static void Describe(engine::ClassBuilder<Tut_LevelGenerator>& c);
  static void ResetStatics();

  void OnCreate() override;
  void OnDestroy() override;

  // The stage bonus, the stars record and the stage banner.
  void StageClear();
  // The curtain, the tutorial's next stage counted, then the intro comic: the lesson ends there too.
  engine::Task NextScene();

 private:
  struct MainCounters {
    int currentStage, terrainsPassed, score, numberOfKills;
    bool checkpoint;
  };
  MainCounters main_{};
  bool swapped_ = false;
};
