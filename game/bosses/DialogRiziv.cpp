/*
 * Picks the panda's line for the current stage and types it into the label. OnCreate checks the
 * lists and clears the held touch, Start chooses the message and empties the label, and
 * TypeTextRiziv then types what Start left in `message`. Start reads DialogBoss::versionDialog, so
 * the boss's side has to draw the version first, or the answer may not fit the taunt.
 */
#include "game/bosses/DialogRiziv.h"

#include "engine/ComponentTypes.h"
#include "engine/Inspector.h"
#include "engine/LoadContext.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/ui/Text.h"
#include "game/bosses/DialogBoss.h"
#include "game/bosses/DialogTyping.h"
#include "game/level/LevelGenerator.h"

using namespace engine;

void DialogRiziv::Describe(ClassBuilder<DialogRiziv>& c) {
  c.Field("rizivDialogStage1", &DialogRiziv::rizivDialogStage1);
  c.Field("rizivDialogStage2", &DialogRiziv::rizivDialogStage2);
  c.Field("rizivDialogStage3", &DialogRiziv::rizivDialogStage3);
  c.Field("rizivDialogStage4", &DialogRiziv::rizivDialogStage4);
  c.Field("rizivDialogStage5", &DialogRiziv::rizivDialogStage5);
  c.Field("rizivDialogStage6", &DialogRiziv::rizivDialogStage6);
  c.Field("rizivDialogStage7", &DialogRiziv::rizivDialogStage7);
  c.Field("rizivDialogStage8", &DialogRiziv::rizivDialogStage8);
  c.Field("rizivDialogStage9", &DialogRiziv::rizivDialogStage9);
  c.Field("letterPause", &DialogRiziv::letterPause);
  c.Field("RizivMessageText", &DialogRiziv::RizivMessageText);
  c.Field("message", &DialogRiziv::message);
  c.Op("TypeTextRiziv", &DialogRiziv::TypeTextRiziv);
  Inspector::AddStatics("DialogRiziv", [] {
    return nlohmann::json{{"dialogPressed", dialogPressed}, {"rizivCanSpeak", rizivCanSpeak}, {"noTutorial", noTutorial}};
  });
}

void DialogRiziv::ResetStatics() {
  dialogPressed = false;
  rizivCanSpeak = true;
  noTutorial = true;
}

// A list with fewer than 3 lines stops the load with an error naming the field, so Start can index
// the lists with versions 0 to 2 without a check of its own.
void DialogRiziv::OnCreate() {
  const std::string file = "dialog \"" + Object()->Path() + "\"";
  const std::vector<std::string>* lists[] = {&rizivDialogStage1, &rizivDialogStage2, &rizivDialogStage3,
                                             &rizivDialogStage4, &rizivDialogStage5};
  for (int i = 0; i < 5; ++i)
    if (int(lists[i]->size()) < DialogBoss::kVersions)
      throw ContentError(file, "rizivDialogStage" + std::to_string(i + 1),
                         "holds " + std::to_string(lists[i]->size()) + " lines; 3 versions are needed");
  // The flag is static and outlives the scene; left true, it would make the next dialog type fast
  // and silent from its first letter.
  dialogPressed = false;
}

void DialogRiziv::Start() {
  // A stage scene: the regular boss talks and is called here, whatever a tutorial left behind.
  if (LevelGenerator::Instance()) {
    rizivCanSpeak = true;
    noTutorial = true;
  }
  const int stage = LevelGenerator::currentStage;
  const std::vector<std::string>* versions[] = {&rizivDialogStage1, &rizivDialogStage2, &rizivDialogStage3,
                                                &rizivDialogStage4, &rizivDialogStage5};
  const std::string* single[] = {&rizivDialogStage6, &rizivDialogStage7, &rizivDialogStage8, &rizivDialogStage9};
  // Stage 3 with version 1 takes the second line of rizivDialogStage3, and stage 7 takes
  // single[1], the stage 7 line. Stages from 10 on, and any below 1, get kLateAnswer.
  if (stage >= 1 && stage <= 5) message = (*versions[stage - 1])[size_t(DialogBoss::versionDialog)];
  else if (stage >= 6 && stage <= 9) message = *single[stage - 6];
  else message = kLateAnswer;
  RizivMessageText = nullptr;
  if (SceneObject* label = World::Find("RizivMessageText")) RizivMessageText = label->GetComponent<Text>();
  if (Text* text = RizivMessageText.get()) {
    // Removes the text the label came with, as typing only appends. Reserving the full length
    // spares the string from growing letter by letter.
    text->text.clear();
    text->text.reserve(message.size());
  }
}

// The box departs only after the last letter and the pause, as each step waits for the one before.
Task DialogRiziv::TypeTextRiziv() {
  co_await DialogTyping::Type(message, RizivMessageText, letterPause);
  co_await WaitSeconds(kLeaveAfter);
  DialogTyping::PlayOnBox("RizivDialogHolder/AnimationHolder", "DialogDepartingRiziv");
}
