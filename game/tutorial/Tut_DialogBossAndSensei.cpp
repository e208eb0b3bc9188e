/*
 * Fills a text box one letter at a time and then plays the clip that takes the box away.
 * DetermineDialogProperties chooses the message beforehand, and a typing sequence shows it through
 * TypeMessage. The forced weapon choice picks its own text and runs on real time, while the other
 * texts follow game time. The tutorial's shared lesson state decides which path is taken and
 * whether the box leaves.
 */
#include "game/tutorial/Tut_DialogBossAndSensei.h"

#include "engine/ComponentTypes.h"

#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/animation/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/audio_text/SoundManager.h"
#include "game/menus/FindByPath.h"
#include "game/tutorial/TutorialEvents.h"

using namespace engine;

namespace {
constexpr float kReadSeconds = 1;
constexpr float kForcedReadSeconds = 2;  // wall clock: the world runs at 0.01 meanwhile
constexpr float kBoxLeaves = 0.5f;
constexpr float kInterfaceLeaves = 1;
constexpr const char* kInterfaceHolder = "BossHealthArmorScoreHolder/AnimationHolder";
constexpr const char* kBox = "BossDialogHolder/AnimationHolder";
constexpr const char* kForcedBox = "BossDialogHolderForce/AnimationHolder";

void PlayClip(SceneObject* o, std::string_view clip) {
  // A missing object or Animation is ignored, so the sequences go on even when a box is absent.
  if (auto* a = o ? o->GetComponent<Animation>() : nullptr) a->Play(clip);
}

Text* Label(std::string_view name) {
  SceneObject* o = World::Find(name);
  return o ? o->GetComponent<Text>() : nullptr;
}
}  // namespace

void Tut_DialogBossAndSensei::Describe(ClassBuilder<Tut_DialogBossAndSensei>& c) {
  c.Field("senseiName", &Tut_DialogBossAndSensei::senseiName);
  c.Field("bossName", &Tut_DialogBossAndSensei::bossName);
  c.Field("currentName", &Tut_DialogBossAndSensei::currentName);
  c.Field("letterPause", &Tut_DialogBossAndSensei::letterPause);
  c.Field("message", &Tut_DialogBossAndSensei::message);
  c.Op("DetermineDialogProperties", &Tut_DialogBossAndSensei::DetermineDialogProperties);
  c.Op("TypeTextBoss", &Tut_DialogBossAndSensei::TypeTextBoss);
  c.Op("TypeTextSenseiShop", &Tut_DialogBossAndSensei::TypeTextSenseiShop);
}

void Tut_DialogBossAndSensei::OnCreate() {
  if (SceneObject* o = Object()->FindBelow("BossMessageText")) BossMessageText = o->GetComponent<Text>();
  // The name is written once here from currentName; later only a boss text changes it.
  if (SceneObject* o = Object()->FindBelow("BossNameText"))
    if (auto* name = o->GetComponent<Text>()) name->text = currentName;
  if (Text* t = BossMessageText.get()) t->text.clear();
}

// Texts 0 to 6 change just the message, while 7 and 8 also put up the boss's name and face. An
// index outside 0 to 8 leaves the previous message in place.
void Tut_DialogBossAndSensei::DetermineDialogProperties(int number) {
  if (Text* t = BossMessageText.get()) t->text.clear();
  if (number >= kFirstBossText) {
    currentName = bossName;
    SceneObject* face = Object()->FindBelow("BossFace");
    SceneObject* reference = Object()->FindBelow("BossReference1");
    Image* to = face ? face->GetComponent<Image>() : nullptr;
    Image* from = reference ? reference->GetComponent<Image>() : nullptr;
    // Copies the picture from a reference object in the box; nothing here turns it back into the
    // sensei's.
    if (to && from) to->sprite = from->sprite;
    if (SceneObject* o = Object()->FindBelow("BossNameText"))
      if (auto* name = o->GetComponent<Text>()) name->text = bossName;
  }
  if (number >= 0 && number < int(messages.size())) message = messages[size_t(number)];
}

Task Tut_DialogBossAndSensei::TypeMessage(bool wallClock) {
  // Walks over a copy, because message may be given a new text during the waits and that would
  // invalidate the iteration. A text of 35 letters takes about 35 × 0.035 = 1.2 seconds.
  for (char letter : std::string(message)) {
    if (SoundManager* s = SoundManager::Instance()) {
      AudioSource* typing = s->dialogTextTyping.get();
      // Starts the typing sound again only once it has ended, so that it does not restart with
      // every letter.
      if (!typing || !typing->IsPlaying()) s->Play_DialogTextTyping();
    }
    if (Text* t = BossMessageText.get()) t->text += letter;
    // At a time scale of 0.01 a game-time wait of 0.035 would last 3.5 real seconds per letter.
    if (wallClock) co_await WaitRealSeconds(letterPause);
    else co_await WaitSeconds(letterPause);
  }
}

Task Tut_DialogBossAndSensei::TypeTextBoss() {
  if (TutorialEvents::expectingRelease == TutorialEvents::kChoiceOnScreen) {
    // Points this component at the forced box's label, and it stays pointed there afterwards.
    BossMessageText = Label("BossMessageTextForce");
    if (Text* t = BossMessageText.get()) t->text.clear();
    // Chosen when typing starts: text 4 if the finger was already released, otherwise the
    // impatient text 3.
    message = TutorialEvents::releasedFinger ? messages[4] : messages[3];
    co_await TypeMessage(true);
    co_await WaitRealSeconds(kForcedReadSeconds);
    PlayClip(FindByPath(kForcedBox), "DialogDepartingBoss");
    co_return;
  }
  co_await TypeMessage(false);
  co_await WaitSeconds(kReadSeconds);
  // While the lesson asks for the finger the box stays up.
  const int lesson = TutorialEvents::expectingRelease;
  // The lesson state is read after typing and the pause, so a change made meanwhile counts.
  if (lesson == TutorialEvents::kNotStarted || lesson == TutorialEvents::kWeaponUsed)
    PlayClip(FindByPath(kBox), "DialogDepartingBoss");
}

Task Tut_DialogBossAndSensei::TypeTextSenseiShop() {
  // Sets its own text, so no call to DetermineDialogProperties is needed first.
  message = kHangarExplanation;
  if (Text* t = BossMessageText.get()) t->text.clear();
  co_await TypeMessage(false);
  co_await WaitSeconds(kReadSeconds);
  PlayClip(Object(), "DialogDepartingSenseiShop");
  // Lets the box get away before the interface starts to leave.
  co_await WaitSeconds(kBoxLeaves);
  SceneObject* holder = FindByPath(kInterfaceHolder);
  PlayClip(holder, "BossInterfaceDeparting");
  co_await WaitSeconds(kInterfaceLeaves);
  // Switched off only after the departing clip has had its second; earlier, it would vanish in
  // mid-movement.
  if (holder) holder->SetActive(false);
}
