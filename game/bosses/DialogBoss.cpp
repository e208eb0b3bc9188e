/*
 * Picks a boss's name, face and speech when the dialog is created, then types the speech out on
 * request. Check runs first, because the picks index straight into the lists. OnCreate leaves the
 * chosen line in message and the target label in BossMessageText, and TypeTextBoss reads both, so
 * it must run after OnCreate. The last picks sit in statics, which outlive the dialog until
 * ResetStatics clears them.
 */
#include "game/bosses/DialogBoss.h"

#include "engine/ComponentTypes.h"
#include "engine/Inspector.h"
#include "engine/LoadContext.h"
#include "engine/Random.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/animation/Animation.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/bosses/DialogTyping.h"
#include "game/level/LevelGenerator.h"

using namespace engine;

void DialogBoss::Describe(ClassBuilder<DialogBoss>& c) {
  c.Field("bossName", &DialogBoss::bossName);
  c.Field("bossDialogStage1", &DialogBoss::bossDialogStage1);
  c.Field("bossDialogStage2", &DialogBoss::bossDialogStage2);
  c.Field("bossDialogStage3", &DialogBoss::bossDialogStage3);
  c.Field("bossDialogStage4", &DialogBoss::bossDialogStage4);
  c.Field("bossDialogStage5", &DialogBoss::bossDialogStage5);
  c.Field("bossDialogStage6", &DialogBoss::bossDialogStage6);
  c.Field("bossDialogStage7", &DialogBoss::bossDialogStage7);
  c.Field("bossDialogStage8", &DialogBoss::bossDialogStage8);
  c.Field("bossDialogStage9", &DialogBoss::bossDialogStage9);
  c.Field("letterPause", &DialogBoss::letterPause);
  c.Field("BossMessageText", &DialogBoss::BossMessageText);
  c.Field("message", &DialogBoss::message);
  c.Op("TypeTextBoss", &DialogBoss::TypeTextBoss);
  Inspector::AddStatics("DialogBoss", [] {
    return nlohmann::json{{"versionDialog", versionDialog}, {"randomNumber", randomNumber}};
  });
}

void DialogBoss::ResetStatics() {
  versionDialog = 0;
  randomNumber = 0;
}

std::string DialogBoss::NamedTaunt(const std::string& name) {
  return name + ": Do you know who is I? " + name + " smash you in pieces!!! Waaargh!";
}

// Lists too short for the stages they serve are a content fault, named here rather than read past.
void DialogBoss::Check() const {
  const std::string file = "dialog \"" + Object()->Path() + "\"";
  if (int(bossName.size()) < kBosses)
    throw ContentError(file, "bossName", "holds " + std::to_string(bossName.size()) + " names; 9 are needed");
  const std::vector<std::string>* lists[] = {&bossDialogStage1, &bossDialogStage2, &bossDialogStage3,
                                             &bossDialogStage4, &bossDialogStage5};
  // Stages 1 to 5 need one line per version; the lines for stages 6 to 9 are single strings and
  // have no list size to check.
  for (int i = 0; i < 5; ++i)
    if (int(lists[i]->size()) < kVersions)
      throw ContentError(file, "bossDialogStage" + std::to_string(i + 1),
                         "holds " + std::to_string(lists[i]->size()) + " lines; 3 versions are needed");
}

void DialogBoss::OnCreate() {
  Check();
  versionDialog = Random::Range(0, kVersions - 1);
  const int stage = LevelGenerator::currentStage;
  int boss = stage;
  // Stages 1 to 9 use the boss of the same number. Outside them one is drawn, and a draw of 4 at
  // stage 12 takes bossName[3], BossReference4 and the named taunt. randomNumber keeps its earlier
  // value when nothing is drawn.
  if (stage < 1 || stage >= 10) {
    randomNumber = Random::Range(1, kBosses);
    boss = randomNumber;
  }
  const std::string& name = bossName[size_t(boss - 1)];
  if (SceneObject* label = World::Find("BossNameText"))
    if (auto* text = label->GetComponent<Text>()) text->text = name;

  const std::vector<std::string>* versions[] = {&bossDialogStage1, &bossDialogStage2, &bossDialogStage3,
                                                &bossDialogStage4, &bossDialogStage5};
  const std::string* single[] = {&bossDialogStage6, &bossDialogStage7, &bossDialogStage8, &bossDialogStage9};
  // versionDialog matters only up to stage 5: stage 3 with version 2 reads bossDialogStage3[2],
  // while stage 7 reads single[1], which is bossDialogStage7.
  if (stage >= 1 && stage <= 5) message = (*versions[stage - 1])[size_t(versionDialog)];
  else if (stage >= 6 && stage <= 9) message = *single[stage - 6];
  else message = NamedTaunt(name);

  const std::string face = "BossReference" + std::to_string(boss);
  SceneObject* faceObject = World::Find("BossFace");
  SceneObject* reference = World::Find(face);
  if (faceObject && reference)
    if (auto* to = faceObject->GetComponent<Image>())
      if (auto* from = reference->GetComponent<Image>()) to->sprite = from->sprite;

  BossMessageText = nullptr;
  if (SceneObject* label = World::Find("BossMessageText")) BossMessageText = label->GetComponent<Text>();
  // The label starts empty for the typing, with room reserved for the whole message.
  if (Text* text = BossMessageText.get()) {
    text->text.clear();
    text->text.reserve(message.size());
  }
}

Task DialogBoss::TypeTextBoss() {
  // The departure waits for the typing to finish and then for kLeaveAfter, so the full line can be
  // read before the box leaves.
  co_await DialogTyping::Type(message, BossMessageText, letterPause);
  co_await WaitSeconds(kLeaveAfter);
  DialogTyping::PlayOnBox("BossDialogHolder/AnimationHolder", "DialogDepartingBoss");
}
