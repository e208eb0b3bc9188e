#pragma once
// Starting a run from the menu scene. So far only the new run at stage 1: the checkpoint menu (its
// list, continuing from a stage for stars) is still to be built on this class.
#include "engine/ClassBuilderFwd.h"
#include "engine/Component.h"

class PlayButton : public engine::Component {
 public:
  int numberOfPlays = 0;  // runs started; stored as "NumOfPlays"

  static constexpr float kLeaveSeconds = 2;  // the doors close before the first stage loads

  static void Describe(engine::ClassBuilder<PlayButton>& c);

  void StartLoadingScreenAnimation();  // the new-run entry
  engine::Task LoadScene();
  // The run-wide values of a new run started at stage.
  static void ResetRun(int stage);
};
