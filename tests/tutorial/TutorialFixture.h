#pragma once
// The tutorial level opened on a fresh launch, with helpers that run its clock to a second of the
// timeline and read what the player sees.
#include <string>

#include "engine/Scenes.h"
#include "engine/Time.h"
#include "engine/ui/Text.h"
#include "game/menus/FindByPath.h"
#include "game/tutorial/TutorialEvents.h"
#include "tests/support/StageTest.h"

class TutorialTest : public StageTest {
 protected:
  static constexpr const char* kUsePath =
      "GUICamera/Canvas/SlowTimeScreen/AnimationHolder/PowerUpsHolder/PowerUpBombHolder/AnimationHolder/ButtonUse";
  static constexpr engine::Vector2 kFinger{270, 300};

  static void Open() {
    ASSERT_TRUE(engine::Scenes::LoadImmediately("TutorialLevel"));
    Step();
  }

  // The sensei's box, not the forced choice's.
  static constexpr const char* kName = "BossDialogHolder/AnimationHolder/BossNameText";
  static constexpr const char* kMessage = "BossDialogHolder/AnimationHolder/BossMessageText";

  static TutorialEvents& Script() { return *TutorialEvents::Instance(); }

  static void StartFlying() {
    Tap(ScreenOf("StartCircleHolder"));
    ASSERT_TRUE(TutorialEvents::timeCountStarted);
  }
  // Frames until the script's clock reaches the second (the finger, held or not, stays as it is).
  static void RunTo(float second, int maxFrames = 20000) {
    for (int i = 0; i < maxFrames && TutorialEvents::Instance() && Script().timeElapsed < second; ++i) Step();
  }
  static void StepSeconds(float s) { Step(int(s / kFrame + 0.999f)); }

  static std::string TextOf(const char* label) {
    engine::SceneObject* o = FindByPath(label);
    auto* t = o ? o->GetComponent<engine::Text>() : nullptr;
    return t ? t->text : "<no label " + std::string(label) + ">";
  }
  static bool Shows(const char* path) {
    engine::SceneObject* o = engine::World::Find(path);
    return o && o->ActiveInHierarchy();
  }
  // Presses the forced choice's bomb; the finger is up again afterwards.
  static void UseBomb() { Tap(ScreenOf(kUsePath)); }
};
