#pragma once
// Switches between the screens (Menu) of a scene: showing one closes the one before. Routes nothing
// in a stage scene (the pop-ups own the back key there); in the menu scene its popupType says what the
// back key does. Also holds the saved plane state of a new player.
//
// In the menu scene the main menu's parts (best score, the shop badge, the logo) are set up in Start,
// once every screen's components have set up (the shop counts the badge when it is created).
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/ClassBuilderFwd.h"
#include "engine/Handle.h"

namespace engine {
class Animator;
class SceneObject;
}  // namespace engine

class Menu;

class MenuManager : public engine::Component {
 public:
  engine::Ref<Menu> CurrentMenu;  // the screen shown; the scene sets the first one
  engine::Ref<Menu> EmptyMenu;    // an empty screen
  engine::Ref<engine::Animator> openObject;  // the panel last opened by PlayOpenAnimation
  std::vector<engine::Ref<engine::SceneObject>> disabledObjects;  // switched off at the start
  engine::Ref<engine::Animator> menuAnimator;  // target of PlayAnimation

  // The menu scene's back key: 1 main menu showing, 2 another screen, 3 the shop's explanation pop-up.
  static inline int popupType = 1;

  // A new player's saved plane state: stars, the twelve upgrade levels, the four weapon counts.
  static inline int defaultStarsNumber = 0;
  static inline int defaultHealthLvl = 0, defaultArmorLvl = 0, defaultMainGunLvl = 0, defaultWingGunLvl = 0,
                    defaultSideGunLvl = 0, defaultMagnetLvl = 0, defaultShieldLvl = 0, defaultDoubleStarsLvl = 0,
                    defaultBombLvl = 0, defaultTeslaLvl = 0, defaultLaserLvl = 0, defaultBladesLvl = 0;
  static inline int defaultTeslaWeaponNumber = 0, defaultLaserWeaponNumber = 0, defaultBladesWeaponNumber = 0,
                    defaultBombWeaponNumber = 0;

  static constexpr float kSlowTimeCheckDelay = 0.08f;  // scaled seconds after the slow-time screen opens
  static constexpr float kSenseiDelay = 0.5f;          // after the first opening of the shop

  static void Describe(engine::ClassBuilder<MenuManager>& c);
  static void ResetStatics();

  void OnCreate() override;
  void Start() override;
  void Update() override;  // the menu scene's back key

  // Closes the current screen, then opens this one and makes it current.
  void ShowMenu(Menu* menu);
  void ShowMenuNamed(std::string screenName);  // a screen below this manager, for buttons
  void CloseMenu(Menu* menu);
  void EnableObject(engine::SceneObject* object);
  void DisableObject(engine::SceneObject* object);
  void PlayAnimation(std::string stateName);  // a trigger on menuAnimator
  void LoadScene(std::string levelName);
  void LoadSceneAsync(std::string levelName);
  void PlayOpenAnimation(engine::Animator* animator);
  void PlayStopAnimation(engine::Animator* animator);
  void SecurityCheckSlowTimeScreen();
  void ShowMenuMapBottom();
  void ShowMenuStory();
  void SenseiExplane();
  void ShowMessage(std::string message);

 private:
  void ShowMenuOp(engine::SceneObject* screen);  // by name: the Menu on that object
  void ShowMainMenuParts();
  void CloseMenuNamed(std::string screenName);                       // the badge and the logo
  void ShowAsCurrent(int disabledIndex);
  bool InMainMenu() const;
};
