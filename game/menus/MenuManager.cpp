#include "game/menus/MenuManager.h"

#include "engine/ComponentTypes.h"

#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Scenes.h"
#include "engine/animation/Animator.h"
#include "engine/ui/CanvasGroup.h"
#include "game/audio_text/SoundManager.h"
#include "game/level/LevelGenerator.h"
#include "game/menus/Menu.h"
#include "game/player/PopUpHandler.h"

using namespace engine;

namespace {
constexpr const char* kSlowTimeScreen = "SlowTimeScreen";

void ButtonClick() {
  if (SoundManager* s = SoundManager::Instance()) s->Play_ButtonClick();
}
}  // namespace

void MenuManager::Describe(ClassBuilder<MenuManager>& c) {
  c.Field("CurrentMenu", &MenuManager::CurrentMenu);
  c.Field("EmptyMenu", &MenuManager::EmptyMenu);
  c.Field("disabledObjects", &MenuManager::disabledObjects);
  c.Field("menuAnimator", &MenuManager::menuAnimator);
  c.Op("ShowMenu", &MenuManager::ShowMenuOp);
  c.Op("PlayAnimation", &MenuManager::PlayAnimation);
  c.Op("LoadScene", &MenuManager::LoadScene);
  c.Op("LoadSceneAsync", &MenuManager::LoadSceneAsync);
  c.Op("SecurityCheckSlowTimeScreen", &MenuManager::SecurityCheckSlowTimeScreen);
  c.Op("ShowMessage", &MenuManager::ShowMessage);
}

void MenuManager::ResetStatics() {
  popupType = 1;
  defaultStarsNumber = 0;
  defaultHealthLvl = defaultArmorLvl = defaultMainGunLvl = defaultWingGunLvl = defaultSideGunLvl = 0;
  defaultMagnetLvl = defaultShieldLvl = defaultDoubleStarsLvl = 0;
  defaultBombLvl = defaultTeslaLvl = defaultLaserLvl = defaultBladesLvl = 0;
  defaultTeslaWeaponNumber = defaultLaserWeaponNumber = defaultBladesWeaponNumber = defaultBombWeaponNumber = 0;
}

void MenuManager::OnCreate() {
  for (const Ref<SceneObject>& o : disabledObjects)
    if (SceneObject* obj = o.get()) obj->SetActive(false);
  if (Scenes::ActiveName() != "MapScene") ShowMenu(CurrentMenu.get());
  Menu* first = CurrentMenu.get();
  if (first && first->Object()->name != "MainMenu" && !LevelGenerator::checkpoint) {
    // A run going on into its next stage scene: play begins without the start screen.
    PopUpHandler::gameStarted = true;
    ShowMenu(EmptyMenu.get());
  }
}

void MenuManager::ShowMenu(Menu* menu) {
  Log::Line("TEST ShowMenu poziv");
  if (Menu* current = CurrentMenu.get()) {
    Log::Line("TEST ShowMenu false is open");
    // Showing the screen that is up again leaves it up: closing would switch it off and start its
    // animations over.
    if (current != menu) current->SetIsOpen(false);
  }
  if (!menu) {
    CurrentMenu = nullptr;
    return;
  }
  const std::string& name = menu->Object()->name;
  if (name != "MainMenu" && name != "EmptyMenu" && name != kSlowTimeScreen) ButtonClick();
  CurrentMenu = menu;
  menu->Object()->SetActive(true);
  menu->SetIsOpen(true);

  if (name == kSlowTimeScreen) {
    Log::Line("TEST poziva security check");
    Invoke("SecurityCheckSlowTimeScreen", kSlowTimeCheckDelay);
    return;
  }
  if (name == "MainMenu") {
    if (popupType != 1) ButtonClick();
    // The shop badge ("AvailablePurchases") and the logo come with the menu scene.
    popupType = 1;
    return;
  }
  popupType = 2;
  // The shop and free-stars headers come with the menu scene.
}

void MenuManager::ShowMenuOp(SceneObject* screen) {
  if (!screen) return;
  if (Menu* m = screen->GetComponent<Menu>()) ShowMenu(m);
}

void MenuManager::CloseMenu(Menu* menu) {
  if (!menu) return;
  menu->SetIsOpen(false);
  popupType = 1;
}

void MenuManager::EnableObject(SceneObject* object) {
  if (object && !object->ActiveSelf()) object->SetActive(true);
}

void MenuManager::DisableObject(SceneObject* object) {
  if (object && object->ActiveSelf()) object->SetActive(false);
}

void MenuManager::PlayAnimation(std::string stateName) {
  if (Animator* a = menuAnimator.get()) a->SetTrigger(stateName);
}

void MenuManager::LoadScene(std::string levelName) {
  if (levelName.empty()) {
    Log::Line("Can't load scene: Level name to set");
    return;
  }
  Scenes::Load(levelName);
}

void MenuManager::LoadSceneAsync(std::string levelName) {
  if (levelName.empty()) {
    Log::Line("Can't load scene: Level name to set");
    return;
  }
  Scenes::LoadAsync(levelName);
}

void MenuManager::PlayOpenAnimation(Animator* animator) {
  if (!animator) return;
  if (!animator->Object()->ActiveSelf()) animator->Object()->SetActive(true);
  if (animator == openObject.get()) {
    PlayStopAnimation(animator);
    return;
  }
  if (Animator* previous = openObject.get()) PlayStopAnimation(previous);
  animator->SetBool("IsOpen", true);
  openObject = animator;
}

void MenuManager::PlayStopAnimation(Animator* animator) {
  openObject = nullptr;
  if (animator) animator->SetBool("IsOpen", false);
}

void MenuManager::SecurityCheckSlowTimeScreen() {
  Log::Line("TEST poziv security check");
  SceneObject* screen = Object()->FindChild(kSlowTimeScreen);
  if (!screen) return;
  Menu* menu = screen->GetComponent<Menu>();
  // Only while the slow-time screen is still the one meant to be up: a check that comes due after
  // the player has flown on must not bring it back.
  if (!menu || CurrentMenu.get() != menu) return;
  if (!screen->ActiveSelf()) {
    Log::Line("TEST setActive");
    screen->SetActive(true);
    menu->SetIsOpen(true);
  }
  CanvasGroup* group = menu->_cancvasGroup.get();
  if (group && group->alpha < 1) {
    Log::Line("TEST pusti animaciju");
    if (Animator* a = menu->_animtor.get()) a->Play("Open");
  }
}

void MenuManager::ShowMessage(std::string message) { Log::Line(message); }
