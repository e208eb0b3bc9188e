#pragma once
// The panda's answer in the dialog before the fight: the line that belongs to the boss's taunt (the
// same version for stages 1 to 5), typed like the taunt. Sits on the panda's box
// ("RizivDialogHolder/AnimationHolder"); the box's arrival clip starts TypeTextRiziv.
//
// Its statics steer the dialog from outside: the pop-up handler's touch speeds the typing up
// (`dialogPressed`), and the tutorial holds `rizivCanSpeak` and `noTutorial` false while its own boss
// talks. A stage scene opening sets those two back, so a tutorial left at the wrong moment cannot
// keep every later boss from being called.
#include <string>
#include <vector>

#include "engine/ClassBuilderFwd.h"
#include "engine/Component.h"
#include "engine/Handle.h"

namespace engine {
class Text;
}

class DialogRiziv : public engine::Component {
 public:
  static constexpr float kLeaveAfter = 0.5f;  // seconds after the last letter
  static constexpr const char* kLateAnswer =
      "Veduvaz: Less talking, more fighting! I'll show you my strength on the battlefield!";

  static inline bool dialogPressed = false;  // the player holds a touch: type fast and silent
  static inline bool rizivCanSpeak = true;   // the panda's box may open
  static inline bool noTutorial = true;      // the regular boss may be called

  std::vector<std::string> rizivDialogStage1, rizivDialogStage2, rizivDialogStage3, rizivDialogStage4,
      rizivDialogStage5;
  std::string rizivDialogStage6, rizivDialogStage7, rizivDialogStage8, rizivDialogStage9;
  float letterPause = 0.05f;
  engine::Ref<engine::Text> RizivMessageText;
  std::string message;

  static void Describe(engine::ClassBuilder<DialogRiziv>& c);
  static void ResetStatics();

  void OnCreate() override;  // the lists' check
  void Start() override;     // the set-up, after DialogBoss has drawn the version
  engine::Task TypeTextRiziv();
};
