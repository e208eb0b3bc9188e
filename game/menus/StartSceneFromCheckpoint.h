#pragma once
// The button of a checkpoint entry created at run time (stage 26 and above).
#include "engine/ClassBuilderFwd.h"
#include "engine/Component.h"

class StartSceneFromCheckpoint : public engine::Component {
 public:
  int startingStage = 26;
  static inline int minimalLevel = 2;  // its own lowest index, used with the menu's bag

  static void Describe(engine::ClassBuilder<StartSceneFromCheckpoint>& c);
  void ContinueFromStage();
  void DisableCheckpointButtons();
  // Boss variants (plane, ship, tank) of a run started at stage.
  static void SetBossVariants(int stage);
};
