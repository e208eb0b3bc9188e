#pragma once
// The screens over a running stage: the in-game interface, slow-time, pause, keep-playing and
// game-over screens and two small messages. `popupType` says which one is up; the back key acts on
// it. For now each operation does only what the play flow relies on (which screen is shown, the
// time scale, popupType); weapons, continues and the leaving sequences are filled in with the pop-ups.
#include "engine/Component.h"
#include "engine/ComponentTypes.h"
#include "engine/Handle.h"
#include "engine/Singleton.h"

class Menu;
class MenuManager;

class PopUpHandler : public engine::Component, public engine::Singleton<PopUpHandler> {
 public:
  engine::Ref<Menu> pauseMenu, slowTimeMenu, gameOverMenu, keepPlayingMenu, resume;  // set in the scene
  engine::Ref<MenuManager> menuMngr;  // of "Canvas"
  static inline bool gameStarted = false;  // the start circle was tapped since launch or the last restart
  bool bossDestroyed = false;              // set by a destroyed boss; the back key is then ignored
  // 0 playing, 1 slow-time screen, 2 pause, 3 keep playing, 4 game over, 5 confirmation message, 6 no video.
  static inline int popupType = 5;
  bool videoReady = false;
  bool progressQuit = false;

  static void Describe(engine::ClassBuilder<PopUpHandler>& c);
  static void ResetStatics();

  void Start() override;

  void ShowMenu();
  void ShowPauseScreen();
  void ShowSlowTimeScreen();
  void ShowGameOverScreen();
  void CloseConfirmationMessagePopup();
  void CloseNoVideoAvailablePopUp();
  void LoadMainScene();
  engine::Task LoadMain();
  engine::Task Resume();
  void ResumeGameFromPause();
  engine::Task ResumeFromPause();
  void SpeedUpDialog();
  void NormalDialog();

 private:
  void Show(const engine::Ref<Menu>& menu);
};
