/*
 * Runs the lesson off one clock of scaled seconds. Once the start circle is tapped, Update
 * advances the clock and Fire compares its whole second with a fixed timetable; an event that
 * fires shuts a latch, which ResetEventTrigger opens again. tutorialNo picks the next text, so the
 * events depend on their order and each must move it on by what it shows. expectingRelease links
 * the weapon lesson to the other classes: this one asks and puts up the choice, the plane rig
 * answers, and the pop-up handler marks it done.
 */
#include "game/tutorial/TutorialEvents.h"

#include "engine/ComponentTypes.h"

#include "engine/Inspector.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/animation/Animation.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/audio_text/SoundManager.h"
#include "game/bosses/DialogRiziv.h"
#include "game/menus/FindByPath.h"
#include "game/player/PlaneManager.h"
#include "game/player/PopUpHandler.h"
#include "game/player/Zorvik.h"
#include "game/tutorial/Tut_DialogBossAndSensei.h"

using namespace engine;

namespace {
constexpr const char* kInterfaceHolder = "BossHealthArmorScoreHolder/AnimationHolder";
constexpr const char* kBox = "BossDialogHolder/AnimationHolder";
constexpr const char* kBossArrival = "Tut_BossPlaneArrival";
constexpr Color kUseButtonColour{0.92941f, 0.93333f, 0, 1};
constexpr float kHiddenScale = 0.001f;

SoundManager* Sound() { return SoundManager::Instance(); }

Animation* AnimationOf(SceneObject* o) { return o ? o->GetComponent<Animation>() : nullptr; }

void SetBlock(SlowTimeBlock b) {
  if (PlaneManager* rig = PlaneManager::Instance()) rig->dontSlowTime = b;
}

// The four weapon holders of the slow-time screen, with their number labels.
struct WeaponHolder {
  const char* holder;
  const char* numberLabel;
};
constexpr WeaponHolder kWeaponHolders[] = {
    {"PowerUpTeslaHolder", "TeslaNumberText"},
    {"PowerUpLaserHolder", "LaserNumberText"},
    {"PowerUpBladesHolder", "BladesNumberText"},
    {"PowerUpBombHolder", "BombNumberText"},
};
}  // namespace

void TutorialEvents::Describe(ClassBuilder<TutorialEvents>& c) {
  c.Field("timeElapsed", &TutorialEvents::timeElapsed);
  c.Field("dialog", &TutorialEvents::dialog);
  c.Field("eventTriggered", &TutorialEvents::eventTriggered);
  c.Field("boss", &TutorialEvents::boss);
  c.Op("ForceClickedYES", &TutorialEvents::ForceClickedYES);
  c.Op("ForceClickedNO", &TutorialEvents::ForceClickedNO);
  c.Op("ResetEventTrigger", &TutorialEvents::ResetEventTrigger);
  Inspector::AddStatics("TutorialEvents", [] {
    return nlohmann::json{{"timeCountStarted", timeCountStarted}, {"tutorialNo", tutorialNo},
                          {"expectingRelease", expectingRelease}, {"releasedFinger", releasedFinger}};
  });
}

void TutorialEvents::ResetStatics() {
  timeCountStarted = false;
  tutorialNo = 0;
  expectingRelease = kNotStarted;
  releasedFinger = false;
}

void TutorialEvents::OnCreate() {
  // A second visit in the same launch starts the lesson over instead of running on the old clock.
  ResetStatics();
  if (SceneObject* box = FindByPath(kBox)) dialog = box->GetComponent<Tut_DialogBossAndSensei>();
  // The Ref is taken before the boss is switched off, and the event at second 43 uses it to bring
  // the boss back.
  boss = World::Find("BossPlaneHOLDER_Ultimate");
  if (SceneObject* b = boss.get()) b->SetActive(false);
  DialogRiziv::rizivCanSpeak = false;
}

void TutorialEvents::Update() {
  if (!timeCountStarted) return;
  timeElapsed += Time::deltaTime;
  if (!eventTriggered) Fire();
}

// Cutting off the fraction makes each event a window one second wide: At(16) holds from 16.0 to
// just under 17. A frame step must stay below one scaled second, or a window can be passed over.
bool TutorialEvents::At(int second) const { return int(timeElapsed) == second; }

void TutorialEvents::Fire() {
  SoundManager* sound = Sound();
  SceneObject* bossObject = boss.get();
  SceneObject* bossHolder = bossObject ? bossObject->Child(0) : nullptr;
  if (At(2)) {
    if (Tut_DialogBossAndSensei* d = dialog.get()) d->DetermineDialogProperties(tutorialNo);
    ShowInterface();
    ++tutorialNo;
  } else if (At(16)) {
    ShowText();
  } else if (At(23)) {
    // From here Tut_PlaneManager::Release treats a lifted finger as the answer. If none comes by
    // second 30, the next event opens the screen itself.
    expectingRelease = kAskedToRelease;
    ShowText();
  } else if (At(30) && !releasedFinger) {
    if (PopUpHandler* popups = PopUpHandler::Instance()) popups->ShowSlowTimeScreen();
    ForceClickedYES();
  } else if (At(37)) {
    // ForcedChoice switched the box off, so it has to be active again before ShowText plays its
    // clip.
    if (Tut_DialogBossAndSensei* d = dialog.get()) d->Object()->SetActive(true);
    ShowText();
  } else if (At(43)) {
    if (bossObject) {
      bossObject->SetActive(true);
      bossObject->SendMessage("FirstPositionBoss");
    }
    // Slow time is barred from the boss's arrival until the fight starts at second 68, and again
    // once the secret weapon is launched.
    SetBlock(SlowTimeBlock::UntilNextStage);
  } else if (At(47)) {
    ShowText();
  } else if (At(51)) {
    if (Animation* a = AnimationOf(bossHolder))
      if (AnimationState* s = a->State(kBossArrival)) s->SetSpeed(1);
    if (Animation* a = AnimationOf(FindByPath(kInterfaceHolder))) a->Play("BossInterfaceDeparting");
  } else if (At(55)) {
    if (Tut_DialogBossAndSensei* d = dialog.get()) d->DetermineDialogProperties(tutorialNo);
    ShowInterface();
    if (sound) sound->Play_DialogPopupArrival();
    ++tutorialNo;
    // rizivCanSpeak has been false since OnCreate. noTutorial is cleared here and set again at
    // second 68, when the fight begins.
    DialogRiziv::rizivCanSpeak = true;
    DialogRiziv::noTutorial = false;
    if (sound) sound->Stop_GameplayMusic();
  } else if (At(68)) {
    DialogRiziv::noTutorial = true;
    if (Animation* a = AnimationOf(bossHolder)) a->Play("BossPlaneMovement1");
    if (bossObject) bossObject->SendMessage("FireAway");
    SetBlock(SlowTimeBlock::None);
    if (sound) sound->Play_BossMusic();
  } else if (At(95) && Zorvik::health > 0) {
    // A plane already dead at second 95 gets neither text nor weapon, since its death is leading
    // to the comic by itself.
    ShowText();
    DialogRiziv::rizivCanSpeak = false;
    if (bossObject) bossObject->SendMessage("LaunchSecretWeapon");
    SetBlock(SlowTimeBlock::UntilNextStage);
  } else {
    // Leaves the latch open, so a second without an event does not delay the next one.
    return;
  }
  eventTriggered = true;
  // The latch must outlast the one-second window: at normal speed an event at 16.0 holds it until
  // 17.5, when At(16) is already false. It must also open before the next event, and the closest
  // are 4 seconds apart.
  Invoke("ResetEventTrigger", kLatch);
}

void TutorialEvents::ShowText() {
  Tut_DialogBossAndSensei* d = dialog.get();
  // Without a box the number stays where it is, as no text was shown.
  if (!d) return;
  d->DetermineDialogProperties(tutorialNo);
  if (Animation* a = AnimationOf(d->Object())) a->Play();
  if (SoundManager* s = Sound()) s->Play_DialogPopupArrival();
  ++tutorialNo;
}

void TutorialEvents::ShowInterface() {
  SceneObject* holder = FindByPath(kInterfaceHolder);
  if (!holder) return;
  holder->SetActive(true);
  if (Animation* a = AnimationOf(holder)) a->Play();
  if (Tut_DialogBossAndSensei* d = dialog.get())
    if (Animation* a = AnimationOf(d->Object())) a->Play();
}

void TutorialEvents::ResetEventTrigger() { eventTriggered = false; }

void TutorialEvents::ForceClickedYES() {
  if (expectingRelease != kAskedToRelease) return;  // the lesson is forced once
  // Seconds 2, 16 and 23 show texts 0, 1 and 2, leaving 3. Adding 2 gives 5 for second 37, and
  // seconds 47, 55 and 95 then show 6, 7 and 8.
  tutorialNo += 2;  // the two texts of the forced choice are typed by it, not shown by index
  if (PlaneManager* rig = PlaneManager::Instance()) rig->menuIsActive = true;
  expectingRelease = kChoiceOnScreen;
  ForcedChoice();
}

void TutorialEvents::ForceClickedNO() {
  if (PopUpHandler* popups = PopUpHandler::Instance()) popups->ShowSlowTimeScreen();
  expectingRelease = kChoiceOnScreen;
  ForcedChoice();
}

void TutorialEvents::ForcedChoice() {
  // One of each, so the choice can be made even by a player who owns none; the labels below are
  // set to match.
  Zorvik::teslaWeaponNumber = Zorvik::laserWeaponNumber = Zorvik::bladesWeaponNumber = Zorvik::bombWeaponNumber = 1;
  if (SceneObject* powerUps = World::Find("PowerUpsHolder")) {
    for (const WeaponHolder& w : kWeaponHolders) {
      SceneObject* holder = powerUps->FindChild(w.holder);
      if (!holder) continue;
      holder->SetActive(true);
      SceneObject* anim = holder->FindChild("AnimationHolder");
      if (!anim) continue;
      if (SceneObject* use = anim->FindChild("ButtonUse"))
        if (auto* image = use->GetComponent<Image>()) image->color = kUseButtonColour;
      for (const char* off : {"ButtonBuy", "PriceHolder"})
        if (SceneObject* o = anim->FindChild(off)) o->SetActive(false);
      // Wherever the screen keeps the count (in a number holder or beside the icon).
      if (SceneObject* label = anim->FindBelow(w.numberLabel))
        if (auto* text = label->GetComponent<Text>()) text->text = "1";
    }
  }
  // The lesson's clock slows with it: at 0.01 a real minute adds only 0.6 seconds, so the next
  // event does not arrive while the player is choosing.
  Time::timeScale = kForcedTimeScale;
  if (Tut_DialogBossAndSensei* d = dialog.get()) {
    // Shrunk as well as switched off, so the box comes back at a thousandth of its size and not at
    // full size before its clip plays.
    d->Object()->SetLocalScale({kHiddenScale, kHiddenScale, kHiddenScale});
    d->Object()->SetActive(false);
  }
  // The overlay is looked for beside this box under a shared parent, or by name in the whole scene
  // if the box has no parent.
  if (SceneObject* force = World::Find("BossDialogHolderForce")) {
    if (SceneObject* parent = force->Parent()) {
      if (SceneObject* sibling = parent->FindChild("BossHealthArmorScoreHolderForce")) sibling->SetActive(true);
    } else if (SceneObject* root = World::Find("BossHealthArmorScoreHolderForce")) {
      root->SetActive(true);
    }
    if (Animation* a = AnimationOf(force->Child(0))) a->Play("DialogArrivalBoss");
  }
  if (SoundManager* s = Sound()) s->Play_DialogPopupArrival();
}
