/*
 * Keeps track of the current screen of a scene and swaps it for another on request. The operations
 * named in Describe let scene data call it by name. ShowMenu closes the old screen, opens the new
 * one and sets popupType, which Update reads to decide what the back key does in MainScene.
 * Screens are found by name below this manager or by position in disabledObjects, so object names
 * and the order of that list are part of the logic.
 */
#include "game/menus/MenuManager.h"

#include "engine/ComponentTypes.h"

#include <optional>

#include "engine/Log.h"
#include "engine/Settings.h"
#include "engine/input/Input.h"
#include "engine/ui/Text.h"
#include "game/menus/FindByPath.h"
#include "game/menus/Shop.h"
#include "game/menus/ShopNotificationClass.h"
#include "game/menus/TitleGUI.h"
#include "game/player/PlaneRecords.h"
#include "engine/SceneObject.h"
#include "engine/Scenes.h"
#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/ui/CanvasGroup.h"
#include "game/audio_text/SoundManager.h"
#include "game/level/LevelGenerator.h"
#include "game/menus/Menu.h"
#include "game/player/PopUpHandler.h"

using namespace engine;

namespace {
constexpr const char* kSlowTimeScreen = "SlowTimeScreen";

// A missing object or text is skipped without a message, so a scene that lacks the label can run
// the same code.
void SetLabel(std::string_view path, const std::string& text) {
  if (SceneObject* o = FindByPath(path))
    if (auto* t = o->GetComponent<Text>()) t->text = text;
}

void PlayDefaultClip(std::string_view path) {
  if (SceneObject* o = FindByPath(path))
    if (auto* a = o->GetComponent<Animation>()) a->Play();
}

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
  c.Op("ShowMenuNamed", &MenuManager::ShowMenuNamed);
  c.Op("CloseMenu", &MenuManager::CloseMenuNamed);
  c.Op("ShowMenuMapBottom", &MenuManager::ShowMenuMapBottom);
  c.Op("ShowMenuStory", &MenuManager::ShowMenuStory);
  c.Op("SenseiExplane", &MenuManager::SenseiExplane);
}

// These statics outlive a scene's manager: popupType, for one, carries its value over a scene load
// until this runs.
void MenuManager::ResetStatics() {
  popupType = 1;
  defaultStarsNumber = 0;
  defaultHealthLvl = defaultArmorLvl = defaultMainGunLvl = defaultWingGunLvl = defaultSideGunLvl = 0;
  defaultMagnetLvl = defaultShieldLvl = defaultDoubleStarsLvl = 0;
  defaultBombLvl = defaultTeslaLvl = defaultLaserLvl = defaultBladesLvl = 0;
  defaultTeslaWeaponNumber = defaultLaserWeaponNumber = defaultBladesWeaponNumber = defaultBombWeaponNumber = 0;
}

void MenuManager::OnCreate() {
  // Before the first ShowMenu, so that a first screen which is also in this list still ends up
  // switched on.
  for (const Ref<SceneObject>& o : disabledObjects)
    if (SceneObject* obj = o.get()) obj->SetActive(false);
  if (Scenes::ActiveName() != "MapScene") ShowMenu(CurrentMenu.get());
  Menu* first = CurrentMenu.get();
  // With checkpoint set, as PlayButton::ResetRun leaves it, the scene keeps its first screen up
  // instead.
  if (first && first->Object()->name != "MainMenu" && !LevelGenerator::checkpoint) {
    // A run going on into its next stage scene: play begins without the start screen.
    PopUpHandler::gameStarted = true;
    ShowMenu(EmptyMenu.get());
  }
}

bool MenuManager::InMainMenu() const {
  Menu* current = CurrentMenu.get();
  return current && current->Object()->name == "MainMenu";
}

void MenuManager::Start() {
  if (!InMainMenu()) return;
  // The key is tested first, so a new player's missing record is not read. No record and a high
  // score of 0 end the same way: the panel is hidden.
  std::optional<PlaneRecords::Uzengije> record =
      Settings::HasKey(PlaneRecords::kUzengijeKey) ? PlaneRecords::ReadUzengije() : std::nullopt;
  if (record && record->highScore > 0) {
    SetLabel("BestScoreText", std::to_string(record->highScore));
  } else if (SceneObject* panel = FindByPath("BestScore")) {
    panel->SetActive(false);
  }
  // ShowMenu has already run this from OnCreate when the first screen is MainMenu; the repeat
  // picks up the badge count made since.
  ShowMainMenuParts();
  if (ShopNotificationClass::numberNotification > 0) PlayDefaultClip("ButtonShop/AnimationHolder");
}

void MenuManager::ShowMainMenuParts() {
  SetLabel("AvailablePurchases", std::to_string(ShopNotificationClass::numberNotification));
  if (SceneObject* holder = FindByPath("OstrelleLogoHolder"))
    if (SceneObject* logo = holder->Child(0))
      if (auto* a = logo->GetComponent<Animator>()) a->Play("OstrelleLogoArriving");
}

void MenuManager::Update() {
  if (!Input::BackReleased() || Scenes::ActiveName() != "MainScene") return;
  switch (popupType) {
    case 1:
      if (TitleGUI* ads = TitleGUI::Instance()) {
        ads->onLoadPlacement2();
        ads->onPlayPlacement2();
      }
      return;
    // Showing MainMenu puts popupType back to 1, so the next press takes the first case.
    case 2: {
      Menu* current = CurrentMenu.get();
      Log::Line("CURRENT MENU: " + (current ? current->Object()->name : std::string()));
      if (SceneObject* main = Object()->FindChild("MainMenu"))
        if (Menu* m = main->GetComponent<Menu>()) ShowMenu(m);
      return;
    }
    case 3:
      if (SceneObject* shop = Object()->FindChild("ShopMenu"))
        if (Shop* s = shop->GetComponent<Shop>()) s->HideExplanationPopUp();
      return;
    default: return;
  }
}

// The old screen closes before the new one opens, and the new object is activated before SetIsOpen
// so that its animator gets the bool while active. A null menu only closes the old screen: none is
// current afterwards and popupType keeps its value.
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
  // MainMenu is left out because its click depends on popupType, which is tested further down.
  if (name != "MainMenu" && name != "EmptyMenu" && name != kSlowTimeScreen) ButtonClick();
  CurrentMenu = menu;
  menu->Object()->SetActive(true);
  menu->SetIsOpen(true);

  // Returns before popupType is set, so opening the slow-time screen does not change what the back
  // key does.
  if (name == kSlowTimeScreen) {
    Log::Line("TEST poziva security check");
    Invoke("SecurityCheckSlowTimeScreen", kSlowTimeCheckDelay);
    return;
  }
  if (name == "MainMenu") {
    // popupType still describes the screen before this one: 2, after the shop for example, gives a
    // click, and 1 gives none. The test therefore has to come before the assignment below.
    if (popupType != 1) ButtonClick();
    ShowMainMenuParts();
    popupType = 1;
    return;
  }
  // Every screen other than MainMenu and the slow-time one gets here, EmptyMenu included.
  popupType = 2;
  if (name == "ShopMenu") {
    SetLabel("HeaderShop/AnimationHolder/StarsNumber/StarsNumberShopText", std::to_string(Shop::stars));
    // The value moves from 1 to 2 before the explanation plays, so reopening the shop within the
    // half second of delay does not queue a second one.
    if (Settings::GetInt("TutorialCompleted") == 1) {
      // The first visit to the hangar after the tutorial gets the sensei's explanation, once.
      Settings::SetInt("TutorialCompleted", 2);
      (void)Settings::Flush();  // a failed write has warned; the explanation may come once more
      Invoke("SenseiExplane", kSenseiDelay);
    }
  } else if (name == "FreeCoinsMenu") {
    SetLabel("HeaderFreeCoins/AnimationHolder/StarsNumber/StarsNumberFreeCoinsText", std::to_string(Shop::stars));
    menu->Object()->SendMessage("ResetWatchVideoObjects");  // the free-stars screen's, when it has one
  }
}

// Unlike ShowMenu, this leaves closing the old screen to the caller, plays no click and does not
// touch popupType. An index past the end, an empty reference or an object without a Menu changes
// nothing. The index must not be negative; the callers pass 9 and 10.
void MenuManager::ShowAsCurrent(int disabledIndex) {
  SceneObject* screen = disabledIndex < int(disabledObjects.size()) ? disabledObjects[disabledIndex].get() : nullptr;
  Menu* menu = screen ? screen->GetComponent<Menu>() : nullptr;
  if (!menu) return;
  CurrentMenu = menu;
  screen->SetActive(true);
  menu->SetIsOpen(true);
}

// Relies on the tenth entry of disabledObjects being this screen. The old object is switched off
// directly, without SetIsOpen, so its Menu keeps its open state and alphas.
void MenuManager::ShowMenuMapBottom() {
  if (Menu* current = CurrentMenu.get()) current->Object()->SetActive(false);
  ShowAsCurrent(9);
}

// Takes the eleventh entry of disabledObjects and, unlike ShowMenuMapBottom, closes the old screen
// through SetIsOpen.
void MenuManager::ShowMenuStory() {
  if (Menu* current = CurrentMenu.get()) current->SetIsOpen(false);
  ShowAsCurrent(10);
}

void MenuManager::SenseiExplane() {
  SceneObject* holder = FindByPath("BossHealthArmorScoreHolder/AnimationHolder");
  if (!holder) return;
  // The box starts switched off, and its departure switches it off again.
  holder->SetActive(true);
  if (auto* a = holder->GetComponent<Animation>()) a->Play();
  if (SceneObject* black = holder->FindChild("BlackBackground")) black->SetActive(true);
}

// Scene data hands over an object, not a Menu; an object without one is ignored.
void MenuManager::ShowMenuOp(SceneObject* screen) {
  if (!screen) return;
  if (Menu* m = screen->GetComponent<Menu>()) ShowMenu(m);
}

void MenuManager::ShowMenuNamed(std::string screenName) {
  SceneObject* screen = Object()->FindBelow(screenName);
  // A missing object and an object without a Menu both end in the warning, which gives the
  // manager's path so that a wrong name in the scene data can be traced.
  if (Menu* m = screen ? screen->GetComponent<Menu>() : nullptr) ShowMenu(m);
  else Log::Warning("MenuManager: no screen \"" + screenName + "\" below " + Object()->Path());
}

void MenuManager::CloseMenuNamed(std::string screenName) {
  SceneObject* screen = Object()->FindBelow(screenName);
  CloseMenu(screen ? screen->GetComponent<Menu>() : nullptr);
}

// CurrentMenu keeps pointing at the closed screen. When ShowMenu next shows another one, it closes
// this one a second time, which sets the same values again.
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

// Acts as a toggle over panels of which one at a time is open. Called again for the open panel, it
// closes it and leaves openObject null; called for another, it closes the open one first and then
// opens the new one.
void MenuManager::PlayOpenAnimation(Animator* animator) {
  if (!animator) return;
  if (!animator->Object()->ActiveSelf()) animator->Object()->SetActive(true);
  if (animator == openObject.get()) {
    PlayStopAnimation(animator);
    return;
  }
  if (Animator* previous = openObject.get()) PlayStopAnimation(previous);
  animator->SetBool("IsOpen", true);
  // Stored last, because PlayStopAnimation above clears openObject.
  openObject = animator;
}

void MenuManager::PlayStopAnimation(Animator* animator) {
  openObject = nullptr;
  if (animator) animator->SetBool("IsOpen", false);
}

// A second look at the slow-time screen, 0.08 scaled seconds after ShowMenu opened it. It handles
// two cases: the object has been switched off again and is reopened, or its canvas group is not at
// full alpha and the "Open" state is played directly.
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
  // SetIsOpen(true) set this alpha to 1, so a lower value means that something else, such as an
  // animation, has written it since.
  if (group && group->alpha < 1) {
    Log::Line("TEST pusti animaciju");
    if (Animator* a = menu->_animtor.get()) a->Play("Open");
  }
}

void MenuManager::ShowMessage(std::string message) { Log::Line(message); }
