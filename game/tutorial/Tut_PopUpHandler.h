#pragma once
// The tutorial's in-game screens: PopUpHandler's slow-time screen and weapons, with the slow-down
// eased in, no game-over screen from slow time, no advert or video, and the forced weapon choice,
// which only a weapon button closes.
#include "engine/ClassBuilderFwd.h"
#include "game/player/PopUpHandler.h"

class Tut_PopUpHandler : public PopUpHandler {
 public:
  static void Describe(engine::ClassBuilder<Tut_PopUpHandler>& c);

  void OnAppPause(bool) override {}
  void ShowSlowTimeScreen() override;
  void ResumeGame() override;

 protected:
  void AfterWeaponUsed() override;
};
