#include "game/tutorial/Tut_DialogBossAndSensei.h"

#include "engine/ComponentTypes.h"

#include "engine/SceneObject.h"
#include "engine/animation/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Text.h"
#include "game/audio_text/SoundManager.h"
#include "game/menus/FindByPath.h"

using namespace engine;

namespace {
constexpr float kReadSeconds = 1;
constexpr float kBoxLeaves = 0.5f;
constexpr float kInterfaceLeaves = 1;
constexpr const char* kInterfaceHolder = "BossHealthArmorScoreHolder/AnimationHolder";

void PlayClip(SceneObject* o, std::string_view clip) {
  if (auto* a = o ? o->GetComponent<Animation>() : nullptr) a->Play(clip);
}
}  // namespace

void Tut_DialogBossAndSensei::Describe(ClassBuilder<Tut_DialogBossAndSensei>& c) {
  c.Field("senseiName", &Tut_DialogBossAndSensei::senseiName);
  c.Field("bossName", &Tut_DialogBossAndSensei::bossName);
  c.Field("currentName", &Tut_DialogBossAndSensei::currentName);
  c.Field("letterPause", &Tut_DialogBossAndSensei::letterPause);
  c.Field("message", &Tut_DialogBossAndSensei::message);
  c.Op("TypeTextSenseiShop", &Tut_DialogBossAndSensei::TypeTextSenseiShop);
}

void Tut_DialogBossAndSensei::OnCreate() {
  if (SceneObject* o = Object()->FindBelow("BossMessageText")) BossMessageText = o->GetComponent<Text>();
  if (SceneObject* o = Object()->FindBelow("BossNameText"))
    if (auto* name = o->GetComponent<Text>()) name->text = currentName;
  if (Text* t = BossMessageText.get()) t->text.clear();
}

Task Tut_DialogBossAndSensei::TypeMessage() {
  for (char letter : std::string(message)) {
    if (SoundManager* s = SoundManager::Instance()) {
      AudioSource* typing = s->dialogTextTyping.get();
      if (!typing || !typing->IsPlaying()) s->Play_DialogTextTyping();
    }
    if (Text* t = BossMessageText.get()) t->text += letter;
    co_await WaitSeconds(letterPause);
  }
}

Task Tut_DialogBossAndSensei::TypeTextSenseiShop() {
  message = kHangarExplanation;
  if (Text* t = BossMessageText.get()) t->text.clear();
  co_await TypeMessage();
  co_await WaitSeconds(kReadSeconds);
  PlayClip(Object(), "DialogDepartingSenseiShop");
  co_await WaitSeconds(kBoxLeaves);
  SceneObject* holder = FindByPath(kInterfaceHolder);
  PlayClip(holder, "BossInterfaceDeparting");
  co_await WaitSeconds(kInterfaceLeaves);
  if (holder) holder->SetActive(false);
}
