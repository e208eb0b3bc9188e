#pragma once
// The screens over a running stage: the in-game interface, the slow-time screen with the four special
// weapons (bought with stars, used), the pause screen, the keep-playing screen (a continue after the
// first death, for stars or a rewarded video), the game-over screen with the best-score stamp, and
// two small messages (a confirmation on the pause screen, "no video" on the keep-playing screen).
// It also leaves the stage: back to the main menu, or a restart from stage 1. `popupType` says which
// screen is up; the back key acts on it.
//
// The screens are children of this object (content/templates/Stage/PopUps.json); every object named
// below is looked up there by name, and the screens' buttons call the operations here by name.
#include <string>

#include "engine/Component.h"
#include "engine/ClassBuilderFwd.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/Singleton.h"
#include "game/player/PlayStates.h"

namespace engine {
class Image;
class SceneObject;
class Text;
}  // namespace engine

class Menu;
class MenuManager;
class TitleGUI;

class PopUpHandler : public engine::Component, public engine::Singleton<PopUpHandler> {
 public:
  engine::Ref<Menu> pauseMenu, slowTimeMenu, gameOverMenu, keepPlayingMenu, resume;  // set in the scene
  engine::Ref<engine::Image> GreenButton, GrayButton;  // set in the scene: an affordable / unaffordable buy button
  engine::Ref<MenuManager> menuMngr;  // of "Canvas"
  engine::Ref<engine::Text> teslaWeaponNumberText, laserWeaponNumberText, bladesWeaponNumberText,
      bombWeaponNumberText;  // weapons owned
  engine::Ref<engine::Text> StarsNumberTextInSlowScreen;  // the star balance on the slow-time screen
  engine::Color buttonUseActiveColor{0.92941f, 0.93333f, 0, 1};  // a use button that can be pressed
  engine::Ref<engine::SceneObject> teslaWeapon, laserWeapon, bladesWeapon, bombWeapon;  // the holders
  engine::Ref<engine::SceneObject> starsCounter;  // "StarsCounterHolder"
  static inline bool gameStarted = false;  // the start circle was tapped since launch or the last restart
  bool bossDestroyed = false;              // set by a destroyed boss; the back key is then ignored
  static inline PopupType popupType = PopupType::ConfirmationMessage;
  bool videoReady = false;    // a rewarded video was reported available
  bool progressQuit = false;  // when set, sending the app to the background opens no pause screen

  static constexpr float kLeaveSeconds = 2;          // the loading curtain closes before a scene change
  static constexpr float kUseButtonsDelay = 0.5f;    // after the start tap, before the use buttons show
  static constexpr float kSlowTimeScale = 0.1f;

  static void Describe(engine::ClassBuilder<PopUpHandler>& c);
  static void ResetStatics();

  void OnCreate() override;
  void Start() override;
  void Update() override;
  void OnAppPause(bool paused) override;

  // Screens.
  void ShowMenu();
  void ShowPauseScreen();
  virtual void ShowSlowTimeScreen();
  void ShowGameOverScreen();
  void ShowKeepPlayingScreen();
  void OpenConfirmationMessagePopup();
  void CloseConfirmationMessagePopup();
  void ShowNoVideoAvailablePopUp();
  void CloseNoVideoAvailablePopUp();

  // Slow-time screen.
  void UpdateStateOfWeaponsAndStars();
  void UpdateStateOfBuyShopButtons();
  void UpdateStateOfUseShopButtons();
  void BuyTesla();
  void UseTesla();
  void BuyLaser();
  void UseLaser();
  void BuyBlades();
  void UseBlades();
  void BuyBomb();
  void UseBomb();

  // Continue.
  int CalculateStarsForKeepPlaying() const;
  void Ressurect();
  void KeepPlaying();
  void ShowWatchVideo();
  void IsKeepPlayingVideoAvailable(bool status);
  void WatchVideoCompleted(std::string nista);

  // Leaving and resuming.
  void LoadMainScene();
  void RestartGame();
  virtual void ResumeGame();
  void ResumeGameFromPause();
  engine::Task LoadMain();
  engine::Task Restart();
  engine::Task Resume();
  engine::Task ResumeFromPause();

  void SpeedUpDialog();
  void NormalDialog();

  void ShowInterstitial();
  void ProgresQuitChange(bool newValue);

  // An object of that name below this one (screens that are switched off included), else an active
  // one anywhere; null when there is none.
  engine::SceneObject* FindNamed(std::string_view name) const;

 protected:
  virtual void AfterWeaponUsed() {}  // a use button started its weapon

 private:
  enum Weapon { kTesla, kLaser, kBlades, kBomb, kWeapons };
  engine::SceneObject* Holder(int weapon) const;
  engine::Text* NumberText(int weapon) const;
  engine::SceneObject* HolderPart(int weapon, std::string_view part) const;  // under the holder's first child
  void TintUseButton(int weapon, engine::Color c) const;
  void Buy(int weapon);
  bool Use(int weapon);  // false when none was left

  void Show(const engine::Ref<Menu>& menu);
  void SetText(std::string_view objectName, int value) const;
  void PlayAnimatorState(engine::SceneObject* o, std::string_view state) const;
  void ShowSlowTimeHeader(bool show) const;  // the first two children of the slow-time screen's first child
  void CloseCurtain() const;
  void ListenForRewardedVideo();

  engine::Ref<TitleGUI> listeningTo_;  // the ad layer whose finished events reach us
  bool videoRequested_ = false;        // our rewarded video is on its way; its outcome is ours
};
