/*
 * Switches between the menus laid over a running stage and carries out what their buttons ask for:
 * buying and using weapons, paying for a continue, leaving or resuming. The four weapons share
 * Buy, Use and the refresh methods, which reach counters and interface objects through kFamily.
 * Much of the state is static, here and in Zorvik and LevelGenerator, so Restart puts it back by
 * hand. popupType gates the offer and the reward of a video, and gameStarted decides which
 * slow-time controls show. Leaving and starting run as timed sequences, so Time::timeScale has to
 * suit the kind of wait they use.
 */
#include "game/player/PopUpHandler.h"

#include "engine/ComponentTypes.h"

#include <vector>

#include "engine/Inspector.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Scenes.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/camera/Camera.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/audio_text/SoundManager.h"
#include "game/bosses/DialogRiziv.h"
#include "game/level/LevelGenerator.h"
#include "game/level/MoveBg.h"
#include "game/menus/Menu.h"
#include "game/menus/MenuManager.h"
#include "game/menus/TitleGUI.h"
#include "game/player/PlaneManager.h"
#include "game/player/PlaneRecords.h"
#include "game/player/Zorvik.h"

using namespace engine;

namespace {

// The four special weapons are one family; each member has its own statics, objects and start.
struct WeaponFamily {
  const char* holder;      // the holder object
  const char* numberText;  // weapons owned
  const char* priceText;   // filled once at setup
  // These three point at Zorvik's statics, so a change made through the table is at once the
  // game's own value.
  int* count;
  int* price;
  // 0 hides the weapon's holder on the slow-time screen; see UpdateStateOfUseShopButtons.
  int* level;
  void (PlaneManager::*start)();
  // Pointers to members rather than to objects: the table is built once and is applied to
  // whichever handler is `this`.
  Ref<SceneObject> PopUpHandler::*holderField;
  Ref<Text> PopUpHandler::*numberTextField;
};

// The rows must stay in the order of the Weapon enum (tesla, laser, blades, bomb), because Buy,
// Use and the loops index this table with its values.
const WeaponFamily kFamily[] = {
    {"PowerUpTeslaHolder", "TeslaNumberText", "TeslaWeaponPriceText", &Zorvik::teslaWeaponNumber,
     &Zorvik::teslaWeaponPrice, &Zorvik::teslaLvl, &PlaneManager::StartTesla, &PopUpHandler::teslaWeapon,
     &PopUpHandler::teslaWeaponNumberText},
    {"PowerUpLaserHolder", "LaserNumberText", "LaserWeaponPriceText", &Zorvik::laserWeaponNumber,
     &Zorvik::laserWeaponPrice, &Zorvik::laserLvl, &PlaneManager::StartLaser, &PopUpHandler::laserWeapon,
     &PopUpHandler::laserWeaponNumberText},
    {"PowerUpBladesHolder", "BladesNumberText", "BladesWeaponPriceText", &Zorvik::bladesWeaponNumber,
     &Zorvik::bladesWeaponPrice, &Zorvik::bladesLvl, &PlaneManager::StartBlades, &PopUpHandler::bladesWeapon,
     &PopUpHandler::bladesWeaponNumberText},
    {"PowerUpBombHolder", "BombNumberText", "BombWeaponPriceText", &Zorvik::bombWeaponNumber,
     &Zorvik::bombWeaponPrice, &Zorvik::bombLvl, &PlaneManager::StartBomb, &PopUpHandler::bombWeapon,
     &PopUpHandler::bombWeaponNumberText},
};

// These four paths are resolved with FindChild from this object, so renaming or moving a node in
// the template means changing them here too.
constexpr const char* kOrPath = "KeepPlayingPopUp/AnimationHolder/PopUpHolder/AnimationHolder/Or";
constexpr const char* kWatchVideoPath = "KeepPlayingPopUp/AnimationHolder/PopUpHolder/AnimationHolder/WatchVideoButton";
constexpr const char* kConfirmationPath = "PausePopUp/AnimationHolder/PopUpHolderConfirmationMessage/AnimationHolder";
constexpr const char* kNoVideoPath = "KeepPlayingPopUp/AnimationHolder/PopUpHolderNoVideo/AnimationHolder";
// The two message states are played by an Animator, while the curtain names further down are clips
// of an Animation component.
constexpr const char* kMessageShow = "ConfirmationMessageShow";
constexpr const char* kMessageClose = "ConfirmationMessageClose";
constexpr const char* kCurtain = "LoadingHolder 1";
constexpr const char* kCurtainCloses = "LoadingArrival2New";
constexpr const char* kCurtainOpens = "LoadingDeparting2New";
constexpr const char* kMainScene = "MainScene";
constexpr const char* kRestartScene = "Woods";

// May be null, so callers test the result before they play or stop anything.
SoundManager* Sound() { return SoundManager::Instance(); }

void StopMusicAndBossSounds() {
  if (SoundManager* s = Sound()) {
    s->Stop_GameplayMusic();
    s->Stop_BossMusic();
    s->Stop_BossPlaneMovement();
    s->Stop_BossShipMovement();
    s->Stop_BossTankMovement();
  }
}

// Leaves the music alone; both ways out of the stage call this after their wait.
void StopBossMovementSounds() {
  if (SoundManager* s = Sound()) {
    s->Stop_BossPlaneMovement();
    s->Stop_BossShipMovement();
    s->Stop_BossTankMovement();
  }
}

// The balance is changed through the plane instance; without one the call does nothing.
void TakeAwayStars(int n) {
  if (Zorvik* plane = Zorvik::Instance()) plane->TakeAwayStars(n);
}

// Accepts null, so the result of a lookup can be passed straight in.
void SetActive(SceneObject* o, bool on) {
  if (o) o->SetActive(on);
}

}  // namespace

// The strings are what scene data and buttons refer to. Keep their spelling, "Ressurect" and
// "ProgresQuitChange" included, or the buttons that call them by name lose their operation.
void PopUpHandler::Describe(ClassBuilder<PopUpHandler>& c) {
  c.Field("pauseMenu", &PopUpHandler::pauseMenu);
  c.Field("slowTimeMenu", &PopUpHandler::slowTimeMenu);
  c.Field("gameOverMenu", &PopUpHandler::gameOverMenu);
  c.Field("keepPlayingMenu", &PopUpHandler::keepPlayingMenu);
  c.Field("resume", &PopUpHandler::resume);
  c.Field("GreenButton", &PopUpHandler::GreenButton);
  c.Field("GrayButton", &PopUpHandler::GrayButton);
  c.Field("menuMngr", &PopUpHandler::menuMngr);
  c.Field("buttonUseActiveColor", &PopUpHandler::buttonUseActiveColor);
  c.Field("bossDestroyed", &PopUpHandler::bossDestroyed);
  c.Field("progressQuit", &PopUpHandler::progressQuit);
  c.Op("ShowMenu", &PopUpHandler::ShowMenu);
  c.Op("ShowPauseScreen", &PopUpHandler::ShowPauseScreen);
  c.Op("ShowSlowTimeScreen", &PopUpHandler::ShowSlowTimeScreen);
  c.Op("ShowGameOverScreen", &PopUpHandler::ShowGameOverScreen);
  c.Op("ShowKeepPlayingScreen", &PopUpHandler::ShowKeepPlayingScreen);
  c.Op("OpenConfirmationMessagePopup", &PopUpHandler::OpenConfirmationMessagePopup);
  c.Op("CloseConfirmationMessagePopup", &PopUpHandler::CloseConfirmationMessagePopup);
  c.Op("ShowNoVideoAvailablePopUp", &PopUpHandler::ShowNoVideoAvailablePopUp);
  c.Op("CloseNoVideoAvailablePopUp", &PopUpHandler::CloseNoVideoAvailablePopUp);
  c.Op("UpdateStateOfWeaponsAndStars", &PopUpHandler::UpdateStateOfWeaponsAndStars);
  c.Op("UpdateStateOfBuyShopButtons", &PopUpHandler::UpdateStateOfBuyShopButtons);
  c.Op("UpdateStateOfUseShopButtons", &PopUpHandler::UpdateStateOfUseShopButtons);
  c.Op("BuyTesla", &PopUpHandler::BuyTesla);
  c.Op("UseTesla", &PopUpHandler::UseTesla);
  c.Op("BuyLaser", &PopUpHandler::BuyLaser);
  c.Op("UseLaser", &PopUpHandler::UseLaser);
  c.Op("BuyBlades", &PopUpHandler::BuyBlades);
  c.Op("UseBlades", &PopUpHandler::UseBlades);
  c.Op("BuyBomb", &PopUpHandler::BuyBomb);
  c.Op("UseBomb", &PopUpHandler::UseBomb);
  c.Op("Ressurect", &PopUpHandler::Ressurect);
  c.Op("KeepPlaying", &PopUpHandler::KeepPlaying);
  c.Op("ShowWatchVideo", &PopUpHandler::ShowWatchVideo);
  c.Op("IsKeepPlayingVideoAvailable", &PopUpHandler::IsKeepPlayingVideoAvailable);
  c.Op("WatchVideoCompleted", &PopUpHandler::WatchVideoCompleted);
  c.Op("LoadMainScene", &PopUpHandler::LoadMainScene);
  c.Op("RestartGame", &PopUpHandler::RestartGame);
  c.Op("ResumeGame", &PopUpHandler::ResumeGame);
  c.Op("ResumeGameFromPause", &PopUpHandler::ResumeGameFromPause);
  c.Op("LoadMain", &PopUpHandler::LoadMain);
  c.Op("Restart", &PopUpHandler::Restart);
  c.Op("Resume", &PopUpHandler::Resume);
  c.Op("ResumeFromPause", &PopUpHandler::ResumeFromPause);
  c.Op("SpeedUpDialog", &PopUpHandler::SpeedUpDialog);
  c.Op("NormalDialog", &PopUpHandler::NormalDialog);
  c.Op("ShowInterstitial", &PopUpHandler::ShowInterstitial);
  c.Op("ProgresQuitChange", &PopUpHandler::ProgresQuitChange);
  // popupType and gameStarted belong to the class and not to an instance, so they are reported
  // through a function that reads them when called.
  Inspector::AddStatics("PopUpHandler", [] {
    return nlohmann::json{{"popupType", int(popupType)}, {"gameStarted", gameStarted}};
  });
}

void PopUpHandler::ResetStatics() {
  // Statics outlive the component, so a new run would otherwise begin with the previous run's
  // values.
  gameStarted = false;
  popupType = PopupType::ConfirmationMessage;
}

// ---- setup ----

void PopUpHandler::OnCreate() {
  // Fills in only the references that are still empty. Objects that cannot be found leave a null
  // reference, which the later methods test for.
  for (int w = 0; w < kWeapons; ++w) {
    const WeaponFamily& f = kFamily[w];
    if (SceneObject* price = FindNamed(f.priceText))
      if (auto* t = price->GetComponent<Text>()) t->text = std::to_string(*f.price);
    if (!(this->*f.holderField)) this->*f.holderField = FindNamed(f.holder);
    if (!(this->*f.numberTextField))
      if (SceneObject* o = FindNamed(f.numberText)) this->*f.numberTextField = o->GetComponent<Text>();
  }
  if (!StarsNumberTextInSlowScreen)
    if (SceneObject* o = FindNamed("StarsNumberTextInSlowScreen")) StarsNumberTextInSlowScreen = o->GetComponent<Text>();
}

void PopUpHandler::Start() {
  if (!menuMngr)
    if (SceneObject* canvas = World::Find("Canvas")) menuMngr = canvas->GetComponent<MenuManager>();
  if (!starsCounter) starsCounter = FindNamed("StarsCounterHolder");
  // With gameStarted still false this hides the use buttons and the slow-time header until Resume
  // brings them back.
  UpdateStateOfUseShopButtons();
  UpdateStateOfWeaponsAndStars();
  SetActive(Object()->FindChild(kOrPath), false);  // shown only when a video is available
  ListenForRewardedVideo();
}

void PopUpHandler::Update() {
  // A rewarded video that becomes ready while the keep-playing screen is up is offered there.
  if (popupType != PopupType::KeepPlaying || videoReady) return;
  // A true report sets videoReady, which ends this polling. It also rests while the "no video"
  // message is up, because popupType is then NoVideo.
  if (TitleGUI* ads = TitleGUI::Instance(); ads && ads->IsReady(TitleGUI::kRewarded)) IsKeepPlayingVideoAvailable(true);
}

void PopUpHandler::OnAppPause(bool paused) {
  // Only going to the background opens the pause screen; coming back changes nothing.
  if (!paused) return;
  LevelGenerator* level = LevelGenerator::Instance();
  // A cleared stage, a dead plane or a set progressQuit each keep the pause screen from covering
  // what is on show.
  if ((level && level->stageCleared) || Zorvik::health < 1 || progressQuit) return;
  // The boss's introduction and destruction ignore the back key too: their pause would resume into
  // a slow time that no touch can leave (a touch there only speeds up the dialog).
  const PlaneManager* pm = PlaneManager::Instance();
  if (bossDestroyed || (pm && pm->bossTimePart)) return;
  ShowPauseScreen();
}

// ---- screens ----

void PopUpHandler::Show(const Ref<Menu>& menu) {
  // With the manager or the menu unset, the current screen simply stays.
  if (MenuManager* m = menuMngr.get())
    if (Menu* screen = menu.get()) m->ShowMenu(screen);
}

void PopUpHandler::ShowMenu() {
  Show(resume);
  popupType = PopupType::Playing;
}

void PopUpHandler::ShowPauseScreen() {
  // The flag stays set until Resume or ResumeGameFromPause clears it.
  if (PlaneManager* pm = PlaneManager::Instance()) pm->menuIsActive = true;
  Show(pauseMenu);
  popupType = PopupType::Pause;
  // Scaled waits stand still from here on. Whatever leaves this screen has to set the scale again
  // or wait in real seconds.
  Time::timeScale = 0;
}

void PopUpHandler::ShowSlowTimeScreen() {
  // A dead plane has no slow time to enter, so the request ends on the game-over screen.
  if (Zorvik::health < 1) {
    ShowGameOverScreen();
    return;
  }
  Show(slowTimeMenu);
  UpdateStateOfWeaponsAndStars();
  UpdateStateOfBuyShopButtons();
  UpdateStateOfUseShopButtons();
}

void PopUpHandler::ShowKeepPlayingScreen() {
  // Undoes slow time, so that the screen and its animations run at normal speed.
  Time::timeScale = 1;
  Show(keepPlayingMenu);
  popupType = PopupType::KeepPlaying;
  SetText("CurrentStarsTextKeep", Zorvik::stars);
  SetText("StarsNumberTextKeepPlaying", CalculateStarsForKeepPlaying());
  // Fetch the rewarded video now, so it can be offered (Update) and starts at once when asked for.
  if (TitleGUI* ads = TitleGUI::Instance()) {
    if (ads->IsReady(TitleGUI::kRewarded)) IsKeepPlayingVideoAvailable(true);
    else ads->onLoadPlacement3();
  }
}

void PopUpHandler::ShowGameOverScreen() {
  Time::timeScale = 1;
  StopMusicAndBossSounds();
  Show(gameOverMenu);
  // With a best of 300, a score of 300 or 301 takes the first-class path: the stamp stays and
  // plays. A score of 299 hides it.
  const bool newBest = Zorvik::highScore <= Zorvik::score;  // an equal score counts as a new best
  if (!newBest) SetActive(FindNamed("HighScoreStamp"), false);
  else Zorvik::highScore = Zorvik::score;
  // The record has to be written after highScore was raised, or the new best would be missing from
  // it. The values go by position, with laser before tesla, unlike the order in kFamily.
  PlaneRecords::WriteUzengije({Zorvik::stars, Zorvik::highScore, Zorvik::laserWeaponNumber,
                               Zorvik::teslaWeaponNumber, Zorvik::bladesWeaponNumber, Zorvik::bombWeaponNumber});
  if (newBest)
    if (SceneObject* holder = FindNamed("HighScoreHolder"))
      if (SceneObject* stamp = holder->FindChild("AnimationHolder"))
        if (auto* anim = stamp->GetComponent<Animation>()) anim->Play();
  popupType = PopupType::GameOver;
  SetText("GameOverScoreText", Zorvik::score);
  if (SoundManager* s = Sound()) s->Play_GameOver();
}

void PopUpHandler::OpenConfirmationMessagePopup() {
  // The pause menu stays the current one underneath; just popupType changes, and closing the
  // message sets it back to Pause.
  popupType = PopupType::ConfirmationMessage;
  if (SoundManager* s = Sound()) s->Play_ButtonClick();
  PlayAnimatorState(Object()->FindChild(kConfirmationPath), kMessageShow);
}

void PopUpHandler::CloseConfirmationMessagePopup() {
  popupType = PopupType::Pause;
  if (SoundManager* s = Sound()) s->Play_ButtonClick();
  PlayAnimatorState(Object()->FindChild(kConfirmationPath), kMessageClose);
}

void PopUpHandler::ShowNoVideoAvailablePopUp() {
  popupType = PopupType::NoVideo;
  if (SoundManager* s = Sound()) s->Play_ButtonClick();
  PlayAnimatorState(Object()->FindChild(kNoVideoPath), kMessageShow);
}

void PopUpHandler::CloseNoVideoAvailablePopUp() {
  // Back to KeepPlaying, which lets Update look for a ready video again.
  popupType = PopupType::KeepPlaying;
  if (SoundManager* s = Sound()) s->Play_ButtonClick();
  PlayAnimatorState(Object()->FindChild(kNoVideoPath), kMessageClose);
}

// ---- slow-time screen ----

SceneObject* PopUpHandler::Holder(int weapon) const { return (this->*kFamily[weapon].holderField).get(); }

Text* PopUpHandler::NumberText(int weapon) const { return (this->*kFamily[weapon].numberTextField).get(); }

// Null when the holder, its first child or the named part is absent, so callers must check.
SceneObject* PopUpHandler::HolderPart(int weapon, std::string_view part) const {
  SceneObject* holder = Holder(weapon);
  SceneObject* first = holder ? holder->Child(0) : nullptr;
  return first ? first->FindChild(part) : nullptr;
}

void PopUpHandler::TintUseButton(int weapon, Color c) const {
  if (SceneObject* use = HolderPart(weapon, "ButtonUse"))
    if (auto* image = use->GetComponent<Image>()) image->color = c;
}

void PopUpHandler::UpdateStateOfWeaponsAndStars() {
  for (int w = 0; w < kWeapons; ++w)
    if (Text* t = NumberText(w)) t->text = std::to_string(*kFamily[w].count);
  // Reads the balance as it is now, so call this after stars or counts have changed.
  if (Text* t = StarsNumberTextInSlowScreen.get()) t->text = std::to_string(Zorvik::stars);
}

void PopUpHandler::UpdateStateOfBuyShopButtons() {
  for (int w = 0; w < kWeapons; ++w) {
    SceneObject* buy = HolderPart(w, "ButtonBuy");
    Image* image = buy ? buy->GetComponent<Image>() : nullptr;
    // The same comparison as in Buy, so colour and outcome agree: at a price of 200, 200 stars
    // give the green look and 199 the gray one.
    const Image* look = (*kFamily[w].price > Zorvik::stars ? GrayButton : GreenButton).get();
    if (!image || !look) continue;
    image->sprite = look->sprite;
    image->color = look->color;  // placeholder art tells the two apart by colour
  }
}

// Before the start tap, weapons with a level show their holder without the use button. After it,
// the button is lit if at least one weapon is owned. A weapon at level 0 has its whole holder
// hidden in both cases.
void PopUpHandler::UpdateStateOfUseShopButtons() {
  bool anyBought = false;
  for (const WeaponFamily& f : kFamily) anyBought = anyBought || *f.level != 0;
  // With all four levels at 0 there is nothing to buy here, so the star counter goes as well.
  if (!anyBought) SetActive(starsCounter.get(), false);

  for (int w = 0; w < kWeapons; ++w) {
    const WeaponFamily& f = kFamily[w];
    if (gameStarted) {
      if (*f.level == 0) {
        SetActive(Holder(w), false);
      } else if (*f.count >= 1) {
        TintUseButton(w, buttonUseActiveColor);
        if (SceneObject* icon = HolderPart(w, "PowerUpIcon"))
          if (auto* b = icon->GetComponent<Button>()) b->interactable = true;
      }
    } else if (*f.level > 0) {
      // Only the use button goes; the holder stays, so the weapon can still be bought before the
      // start.
      SetActive(HolderPart(w, "ButtonUse"), false);
    } else {
      SetActive(Holder(w), false);
    }
  }
  if (!gameStarted) ShowSlowTimeHeader(false);
}

void PopUpHandler::ShowSlowTimeHeader(bool show) const {
  SceneObject* screen = slowTimeMenu ? slowTimeMenu->Object() : nullptr;
  SceneObject* first = screen ? screen->Child(0) : nullptr;
  // A missing screen or first child leaves nothing to switch.
  if (!first) return;
  SetActive(first->Child(0), show);
  SetActive(first->Child(1), show);
}

void PopUpHandler::Buy(int weapon) {
  const WeaponFamily& f = kFamily[weapon];
  // Refused only when the price is above the balance; having exactly the price is enough. A
  // refusal changes neither stars nor count.
  if (*f.price > Zorvik::stars) {
    if (SceneObject* counter = starsCounter.get()) PlayAnimatorState(counter->Child(0), "StarsCounterGamePlayScale");
    if (SoundManager* s = Sound()) s->Play_NotEnoughStars();
    return;
  }
  *f.count += 1;
  TakeAwayStars(*f.price);
  if (Text* t = NumberText(weapon)) t->text = std::to_string(*f.count);
  // Has to follow TakeAwayStars, or the text would show the balance from before the purchase.
  if (Text* t = StarsNumberTextInSlowScreen.get()) t->text = std::to_string(Zorvik::stars);
  // Only the step from 0 to 1 needs the active colour; with more owned the button has it already.
  if (*f.count == 1) TintUseButton(weapon, buttonUseActiveColor);
  // All four are refreshed, because the lower balance may have put the other weapons out of reach
  // too.
  UpdateStateOfBuyShopButtons();
  if (SoundManager* s = Sound()) s->Play_UpgradePlane();
  // Nothing is saved here: the next write of "Uzengije" takes the counts and stars along.
}

// Spends one owned weapon and starts it. The result tells UseLaser whether to add its own sound.
bool PopUpHandler::Use(int weapon) {
  const WeaponFamily& f = kFamily[weapon];
  if (*f.count < 1) {
    if (SceneObject* holder = Holder(weapon)) PlayAnimatorState(holder->Child(0), "BuyButtonGamePlayScale");
    if (SoundManager* s = Sound()) s->Play_NoMoreWeapons();
    return false;
  }
  if (SoundManager* s = Sound()) s->Play_ActivateWeapon();
  PlaneManager* pm = PlaneManager::Instance();
  // Slow time is left before the weapon starts, so the start method runs after the return to
  // normal time.
  if (pm) pm->NormalTimeAfterWeaponUse();
  *f.count -= 1;
  if (Text* t = NumberText(weapon)) t->text = std::to_string(*f.count);
  // The last one was spent: from 1 the count goes to 0 and the button turns white. From 2 it goes
  // to 1 and keeps its colour.
  if (*f.count <= 0) TintUseButton(weapon, Color{1, 1, 1, 1});
  // Calls the PlaneManager method named in the weapon's row, such as StartTesla for kTesla.
  if (pm) (pm->*f.start)();
  // A hook that is empty here; a subclass can react once the weapon has been started.
  AfterWeaponUsed();
  return true;
}

void PopUpHandler::BuyTesla() { Buy(kTesla); }
void PopUpHandler::UseTesla() { Use(kTesla); }
void PopUpHandler::BuyLaser() { Buy(kLaser); }
void PopUpHandler::UseLaser() {
  // The extra sound belongs to a successful use only; with no laser left, Use has already played
  // the refusal.
  if (Use(kLaser))
    if (SoundManager* s = Sound()) s->Play_UpgradePlane();
}
void PopUpHandler::BuyBlades() { Buy(kBlades); }
void PopUpHandler::UseBlades() { Use(kBlades); }
void PopUpHandler::BuyBomb() { Buy(kBomb); }
void PopUpHandler::UseBomb() { Use(kBomb); }

// ---- continue ----

int PopUpHandler::CalculateStarsForKeepPlaying() const {
  // In single precision, as the price list was made.
  const float t = float(LevelGenerator::terrainsPassed), s = float(LevelGenerator::currentStage);
  // The price grows with the square of both progress values. With 10 terrains passed in stage 2 it
  // is 2*100 + 50*4 + 5*10 = 450 stars.
  return int(2.0f * t * t + 50.0f * s * s + 5.0f * t);
}

void PopUpHandler::Ressurect() {
  // Computed once, so the amount checked and the amount taken are the same.
  const int cost = CalculateStarsForKeepPlaying();
  // A balance equal to the cost is enough. On a refusal the screen stays, and a video remains
  // possible if one is offered.
  if (Zorvik::stars < cost) {
    if (SceneObject* holder = FindNamed("CurrentStarsHolder")) PlayAnimatorState(holder->Child(0), "NotEnoughStars");
    if (SoundManager* s = Sound()) s->Play_NotEnoughStars();
    return;
  }
  TakeAwayStars(cost);
  if (Zorvik* plane = Zorvik::Instance()) plane->NewPlane();
}

void PopUpHandler::KeepPlaying() { TakeAwayStars(CalculateStarsForKeepPlaying()); }

void PopUpHandler::ShowWatchVideo() {
  // Repeated here because the ad layer may not have existed yet when Start ran.
  ListenForRewardedVideo();
  TitleGUI* ads = TitleGUI::Instance();
  if (!ads) {  // no advertising layer in this scene: nothing to show
    IsKeepPlayingVideoAvailable(false);
    return;
  }
  // Set before the ad calls, so that an outcome reported during them is already recognised as
  // ours.
  videoRequested_ = true;
  ads->onLoadPlacement3();
  ads->onPlayPlacement3();
}

void PopUpHandler::ListenForRewardedVideo() {
  TitleGUI* ads = TitleGUI::Instance();
  // Registers once per ad layer; asking again for the same one does nothing, while a different
  // instance gets a listener of its own.
  if (!ads || listeningTo_.get() == ads) return;
  listeningTo_ = ads;
  ads->AddFinishedListener(this, [this](const AdResult& r) {
    if (r.index != TitleGUI::kRewarded || !videoRequested_) return;  // someone else's ad
    // Cleared before the outcome is handled, so one request can lead to one reward at most.
    videoRequested_ = false;
    if (r.outcome == AdOutcome::Completed) WatchVideoCompleted("");
    else if (r.outcome == AdOutcome::NoVideo) IsKeepPlayingVideoAvailable(false);
    // Skipped: the keep-playing screen stays, with both ways still open.
  });
}

void PopUpHandler::IsKeepPlayingVideoAvailable(bool status) {
  // A false status only opens the message; it leaves videoReady and the offer as they were.
  if (!status) {
    ShowNoVideoAvailablePopUp();
    return;
  }
  SetActive(Object()->FindChild(kOrPath), true);
  SetActive(Object()->FindChild(kWatchVideoPath), true);
  // Stops Update from asking the ad layer again.
  videoReady = true;
}

void PopUpHandler::WatchVideoCompleted(std::string /*nista*/) {
  // A video that ends after the player gave up the continue gives nothing back.
  if (popupType != PopupType::KeepPlaying && popupType != PopupType::NoVideo) return;
  if (Zorvik* plane = Zorvik::Instance()) plane->NewPlane();
}

// ---- leaving and resuming ----

void PopUpHandler::CloseCurtain() const {
  SceneObject* curtain = nullptr;
  // The curtain is looked for below the interface camera first; the search by name through the
  // world is the fallback.
  if (PlaneManager* pm = PlaneManager::Instance())
    if (Camera* gui = pm->guiCamera.get()) curtain = gui->Object()->FindChild(kCurtain);
  if (!curtain) curtain = World::Find(kCurtain);
  if (SceneObject* first = curtain ? curtain->Child(0) : nullptr)
    if (auto* anim = first->GetComponent<Animation>()) anim->Play(kCurtainCloses);
  if (SoundManager* s = Sound()) s->Play_DoorClosing();
}

void PopUpHandler::LoadMainScene() {
  // LoadMain waits in scaled time. Coming from the pause screen with a scale of 0, that wait would
  // not end.
  Time::timeScale = 1;
  StopMusicAndBossSounds();
  StartSequence("LoadMain", LoadMain());
}

Task PopUpHandler::LoadMain() {
  Time::timeScale = 1;
  // The stage runs on while the curtain closes; with its collider off, the plane takes no part in
  // collisions meanwhile.
  if (PlaneManager* pm = PlaneManager::Instance())
    if (SceneObject* plane = pm->planeChild.get())
      if (auto* collider = plane->GetComponent<Collider2D>()) collider->SetEnabled(false);
  CloseCurtain();
  // Gives the curtain its time to close before the scene is replaced.
  co_await WaitSeconds(kLeaveSeconds);
  if (!Scenes::Load(kMainScene)) {
    // A build without the menu scene: stay in the stage, with the curtain open again.
    Log::Line(std::string("PopUpHandler: no scene \"") + kMainScene + "\" in this build; staying in the stage");
    SceneObject* curtain = World::Find(kCurtain);
    if (SceneObject* first = curtain ? curtain->Child(0) : nullptr)
      if (auto* anim = first->GetComponent<Animation>()) anim->Play(kCurtainOpens);
  }
  // Stopped a second time, because the stage kept running during the wait and a boss may have
  // started its sound again.
  StopBossMovementSounds();
  popupType = PopupType::ConfirmationMessage;
}

void PopUpHandler::RestartGame() { StartSequence("Restart", Restart()); }

Task PopUpHandler::Restart() {
  CloseCurtain();
  // These statics survive the scene change, so the new run would otherwise inherit score, stage
  // and boss levels.
  LevelGenerator::terrainsPassed = 0;
  // Makes the next Resume go through its full start again instead of returning early.
  gameStarted = false;
  Zorvik::score = 0;
  MoveBg::hasBridge = false;
  LevelGenerator::checkpoint = true;
  LevelGenerator::currentStage = 1;
  LevelGenerator::currentBossPlaneLevel = LevelGenerator::currentBossShipLevel =
      LevelGenerator::currentBossTankLevel = 1;
  Zorvik::numberOfKills = 0;
  // Real seconds: a restart from the pause screen happens with time stopped, and the new stage must
  // not open stopped.
  co_await WaitRealSeconds(kLeaveSeconds);
  // Set only after the wait, so a stage stopped by the pause screen stays stopped behind the
  // closing curtain.
  Time::timeScale = 1;
  Scenes::Load(kRestartScene);
  StopBossMovementSounds();
}

Task PopUpHandler::Resume() {
  // Cleared on each call, even when the rest is skipped because the game has already started.
  if (PlaneManager* pm = PlaneManager::Instance()) pm->menuIsActive = false;
  if (gameStarted) co_return;
  // Set before the wait, so a second tap within that half second returns above and does not start
  // the sequence twice.
  gameStarted = true;
  Show(resume);
  co_await WaitSeconds(kUseButtonsDelay);
  // Undoes the hiding done before the start. Holders of weapons at level 0 stay off, so their use
  // button remains unseen.
  for (int w = 0; w < kWeapons; ++w) SetActive(HolderPart(w, "ButtonUse"), true);
  ShowSlowTimeHeader(true);
  popupType = PopupType::Playing;
}

void PopUpHandler::ResumeGame() { StartSequence("Resume", Resume()); }

void PopUpHandler::ResumeGameFromPause() {
  // Leads back to the slow-time menu, not straight into flight; the player resumes from there.
  StartSequence("ResumeFromPause", ResumeFromPause());
  // Paused from the start screen, before the first tap, there is no slow time to return to.
  Time::timeScale = gameStarted ? kSlowTimeScale : 1;
  popupType = gameStarted ? PopupType::SlowTime : PopupType::Playing;
  // Back in slow time a touch must be able to fly on again.
  if (PlaneManager* pm = PlaneManager::Instance()) pm->menuIsActive = false;
}

Task PopUpHandler::ResumeFromPause() {
  // Shows the menu directly and not through ShowSlowTimeScreen, so counts and buttons are not
  // refreshed here.
  Show(slowTimeMenu);
  co_await NextFrame();
}

// The boss dialog's typing speed: fast and silent while the player holds a touch.
void PopUpHandler::SpeedUpDialog() {
  DialogRiziv::dialogPressed = true;
  // gameActive is the counterpart of dialogPressed: false while the touch is held, true again in
  // NormalDialog.
  if (PlaneManager* pm = PlaneManager::Instance()) pm->gameActive = false;
}

void PopUpHandler::NormalDialog() {
  DialogRiziv::dialogPressed = false;
  if (PlaneManager* pm = PlaneManager::Instance()) pm->gameActive = true;
}

void PopUpHandler::ShowInterstitial() {
  if (TitleGUI* ads = TitleGUI::Instance()) {
    // The interstitial is placement 2, apart from the rewarded placement 3, and no outcome is
    // awaited here.
    ads->onLoadPlacement2();
    ads->onPlayPlacement2();
  }
}

void PopUpHandler::ProgresQuitChange(bool newValue) { progressQuit = newValue; }

// ---- helpers ----

SceneObject* PopUpHandler::FindNamed(std::string_view name) const {
  // Objects of this handler win over others of the same name elsewhere in the world.
  if (SceneObject* below = Object()->FindBelow(name)) return below;
  return World::Find(name);
}

void PopUpHandler::SetText(std::string_view objectName, int value) const {
  if (SceneObject* o = FindNamed(objectName))
    if (auto* t = o->GetComponent<Text>()) t->text = std::to_string(value);
}

void PopUpHandler::PlayAnimatorState(SceneObject* o, std::string_view state) const {
  // Lets callers hand over the result of Child or FindChild unchecked; a missing object just plays
  // nothing.
  if (!o) return;
  if (auto* a = o->GetComponent<Animator>()) a->Play(state);
}
