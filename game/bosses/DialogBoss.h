#pragma once
// The boss's side of the dialog before the fight: the boss's name, face and taunt for this stage,
// typed one letter at a time (fast and silent while the player holds a touch). Stages 1 to 5 have
// three versions, one drawn per scene and shared with the panda's answer; stages 6 to 9 one line;
// from stage 10 one of the nine bosses is drawn and taunts with its name.
//
// Sits on the boss's box ("BossDialogHolder/AnimationHolder"); the box's arrival clip starts
// TypeTextBoss. The lines are data, set on the component in content.
#include <string>
#include <vector>

#include "engine/ClassBuilderFwd.h"
#include "engine/Component.h"
#include "engine/Handle.h"

namespace engine {
class Text;
}

class DialogBoss : public engine::Component {
 public:
  static constexpr int kBosses = 9;
  static constexpr int kVersions = 3;          // stages 1 to 5
  static constexpr float kFastLetter = 0.01f;  // seconds a letter while the touch is held
  static constexpr float kLeaveAfter = 1;      // seconds after the last letter

  static inline int versionDialog = 0;  // the version of stages 1 to 5, shared with DialogRiziv
  static inline int randomNumber = 0;   // the boss drawn from stage 10 on, 1 to 9

  std::vector<std::string> bossName;
  std::vector<std::string> bossDialogStage1, bossDialogStage2, bossDialogStage3, bossDialogStage4, bossDialogStage5;
  std::string bossDialogStage6, bossDialogStage7, bossDialogStage8, bossDialogStage9;
  float letterPause = 0.05f;
  engine::Ref<engine::Text> BossMessageText;
  std::string message;

  static void Describe(engine::ClassBuilder<DialogBoss>& c);
  static void ResetStatics();

  void OnCreate() override;  // the set-up
  engine::Task TypeTextBoss();

  // The taunt built from a drawn boss's name, from stage 10 on.
  static std::string NamedTaunt(const std::string& name);

 private:
  void Check() const;
};
