#pragma once
// The tutorial's script, on the object "Tutorial". From the tap on the start circle a clock of game
// time runs, and at fixed seconds the sensei's texts come up, the lesson asks the player to lift the
// finger (or forces the weapon choice), the boss "Vazozi" arrives, talks, fights, and at last
// launches the secret weapon that ends the flight.
//
// Its statics are read by the tutorial's rig, pop-up handler and text box.
#include "engine/ClassBuilderFwd.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Singleton.h"

class Tut_DialogBossAndSensei;

class TutorialEvents : public engine::Component, public engine::Singleton<TutorialEvents> {
 public:
  // Steps of the special-weapon lesson (expectingRelease); it only moves forward.
  static constexpr int kNotStarted = 0, kAskedToRelease = 1, kChoiceOnScreen = 2, kWeaponUsed = 3;
  static constexpr float kLatch = 1.5f;         // seconds an event blocks the next one
  static constexpr float kForcedTimeScale = 0.01f;

  float timeElapsed = 0;                       // scaled seconds since the start circle was tapped
  static inline bool timeCountStarted = false;  // the clock runs
  static inline int tutorialNo = 0;             // next text to show, 0 to 8
  engine::Ref<Tut_DialogBossAndSensei> dialog;  // of "BossDialogHolder/AnimationHolder"
  bool eventTriggered = false;                  // an event fired less than kLatch ago
  static inline int expectingRelease = kNotStarted;
  static inline bool releasedFinger = false;    // the player lifted the finger when asked
  engine::Ref<engine::SceneObject> boss;        // "BossPlaneHOLDER_Ultimate"

  static void Describe(engine::ClassBuilder<TutorialEvents>& c);
  static void ResetStatics();

  void OnCreate() override;
  void Update() override;

  void ForceClickedYES();  // the finger was lifted in time, or the clock forces the lesson
  void ForceClickedNO();   // the same choice, for an interface control, without the text skip
  void ResetEventTrigger();

 private:
  bool At(int second) const;
  void Fire();
  void ShowText();
  void ShowInterface();  // the sensei's interface and the box riding in with it
  void ForcedChoice();
};
