#pragma once
// The stage scene's level generator. Its children are the terrain pieces of the scene's biome (each
// with a MoveBg), "TerrainPreset3" the start piece under the camera, and in some biomes the bridges
// "TerrainBossBridge" and "TerrainBossBridge2". When the scene opens it lays a chain of pieces ahead
// of the camera and parks the stage's boss out of view. Near the end of the chain (MoveBg counts the
// pieces that leave the view) boss time begins: a bridge onto the boss's terrain, a stream of pieces
// for the whole fight, the banner, the call and the placing of the boss. After the boss it clears
// the stage and loads the next stage scene from a bag of build indexes.
//
// Its statics are the run's: the stage counter, the boss variants, the bag, the start-tap flag.
#include <optional>
#include <string>
#include <vector>

#include "engine/ClassBuilderFwd.h"
#include "engine/Component.h"
#include "engine/FieldCodec.h"
#include "engine/Handle.h"
#include "engine/Singleton.h"
#include "game/level/MoveBg.h"

class LevelGenerator : public engine::Component, public engine::Singleton<LevelGenerator> {
 public:
  static constexpr int kFirstStageScene = 1, kLastStageScene = 7;  // build indexes of the stage scenes
  static constexpr int kStageBonus = 200;                          // score per stage number at a stage clear
  static constexpr int kTopBossVariant = 3;

  bool stageCleared = false;  // while set, sending the app to the background opens no pause screen
  engine::Ref<engine::SceneObject> activeTerrain;  // the far end of the chain
  engine::Ref<engine::SceneObject> snapObject;     // where the next piece's origin goes
  std::vector<int> availableTerrainIndexes;        // scratch: candidate child indexes
  int terenaUPocetku = 8;                          // pieces in a stage's chain, the start piece included
  static inline int terrainsPassed = 0;            // laid pieces that left the view in this stage
  engine::Ref<MoveBg> activeTerrainProperties;
  engine::Ref<MoveBg> newTerrainProperties;        // scratch: the piece being examined
  static inline int currentStage = 1;              // stage number within the run, from 1
  static inline int currentBossPlaneLevel = 1, currentBossShipLevel = 1, currentBossTankLevel = 1;  // loaded next
  engine::Ref<engine::SceneObject> currentBoss;    // this stage's boss, inactive until called
  int currentBossAvailableTerrainType = -1;        // written by the boss; -1: it needs no kind
  int currentBossCameraOffsetY = 0;                // the boss's height above the camera centre
  engine::TemplatePath warpZonePrefab;             // created by the destroyed boss
  static inline std::optional<std::vector<int>> levels;  // stage-scene indexes not yet drawn; absent until filled
  static inline int minimalLevel = 2;                    // lowest index put into the bag
  static inline bool checkpoint = false;                 // the first scene of a run waits for the start tap
  bool bossSummoned = false;  // the banner has been played in this stage; it never plays twice

  static void Describe(engine::ClassBuilder<LevelGenerator>& c);
  static void ResetStatics();

  void OnCreate() override;  // the chain, then SummoningBoss

  void SummoningBoss();
  void RepositionSingleTerrainForBoss();
  void RepositionTerrainForBoss(int stage);  // a MoveBg::stage
  void SummonBoss();
  void CallBoss();
  void PositionBoss();
  void HideBossText();
  void StageClear();
  void DestroyTerrains();
  engine::Task DestroyTerrainCoroutine();

  // The run-wide values of a run continued from stage s: the boss variants as if stages 1 to s - 1
  // had been played, and the first scene waits for the start tap.
  static void SetUpContinuedRun(int stage);
  // The next stage scene's build index, drawn from the bag (filled first when absent or empty).
  static int DrawNextStageScene();

 private:
  void LayNextTerrain();  // one piece at scene start; copies a laid one when no free piece may follow
  void Lay(engine::SceneObject* piece);
  bool QualifiesAtStart(const MoveBg& piece, bool mustBeFree) const;
  void ReportNoPiece(bool& reported, const std::string& what) const;

  bool reportedEmptyChain_ = false, reportedEmptyStream_ = false;
};
