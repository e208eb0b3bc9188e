#pragma once
// The in-game interface root. In a following stage of a run it starts play by itself; it also offers
// the pause toggle and places the control-type marker of the pause screen.
#include "engine/Component.h"
#include "engine/ClassBuilderFwd.h"
#include "engine/Handle.h"
#include "engine/Singleton.h"

class Interface : public engine::Component, public engine::Singleton<Interface> {
 public:
  engine::Ref<engine::SceneObject> slowTimeScreen;  // its sprite's alpha tells whether slow time shows
  bool normalTime = false;  // the player asked for normal time with a press; cleared when slow time begins

  static void Describe(engine::ClassBuilder<Interface>& c);

  void Start() override;

  void StartPlaying();
  engine::Task NormalTime();
  void PauseGame();
  // The pause screen's marker under the chosen control type (1 left, 2 right).
  void PlaceControlsSelection(int controlType);
};
