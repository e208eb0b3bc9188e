#pragma once
// A terrain piece of the level chain. Pieces never move by themselves: the level generator lays them
// end to end, and every frame a laid piece checks whether it has left the bottom of the main camera's
// view. Leaving puts it back in the pool where it lies, counts it, and drives boss time: the stream
// of pieces, the bridge onto the boss's terrain and the boss's summon.
//
// The piece's children "SnapObject" (where the next piece's origin goes) and "EndPos" (its far edge).
#include <vector>

#include "engine/ClassBuilderFwd.h"
#include "engine/Component.h"
#include "engine/Handle.h"

namespace engine {
class Camera;
class SceneObject;
}  // namespace engine

class MoveBg : public engine::Component {
 public:
  enum stage { woods = 0, ice = 1, lava = 2, sea = 3, tropic = 4, jungle = 5, wasteland = 6, darkWoods = 7 };

  engine::Ref<engine::SceneObject> endPos;  // the child "EndPos", found when the piece is created
  bool isAvailable = true;                  // true: free in the pool; false: laid in the chain
  int minimumStage = 1;                     // used only from this stage of the run on
  bool notAvailableUntilBoss = false;       // left out of the chain built at scene start
  int TerrainType = 0;                      // this piece's terrain kind
  std::vector<int> availableTerrainTypes;   // kinds that may follow it
  stage stageSelected = woods;              // the biome
  engine::Ref<engine::Camera> cameraTransform;  // the main camera, taken when the piece is created

  static inline bool canMove = false;    // set when a run starts playing
  static inline bool hasBridge = false;  // a bridge piece was laid in this stage, or the boss came without one

  static void Describe(engine::ClassBuilder<MoveBg>& c);
  static void ResetStatics();

  void OnCreate() override;
  void Update() override;  // the leave-the-view check

  bool MayBeFollowedBy(int kind) const;
  bool IsBridge() const;  // bridges are laid only by the bridge table, never drawn
};
