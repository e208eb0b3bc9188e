#pragma once
// A fresh launch that opens the real "Woods" stage with its pop-ups, and taps the screens' buttons the
// way a player does: a press and a release over the button, one frame each.
#include <string>

#include "engine/Scenes.h"
#include "engine/Time.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Text.h"
#include "game/player/PopUpHandler.h"
#include "game/player/Zorvik.h"
#include "tests/support/StageTest.h"

class PopUpsTest : public StageTest {
 protected:
  using StageTest::Tap;

  // Opens the stage and runs its first frame (every Start).
  static PopUpHandler& OpenWoods() {
    EXPECT_TRUE(engine::Scenes::LoadImmediately("Woods"));
    Step();
    PopUpHandler* p = PopUpHandler::Instance();
    EXPECT_NE(p, nullptr);
    return *p;
  }

  static void StepRealSeconds(float s) { Step(int(s / kFrame + 0.999f)); }
  static void StepSeconds(float scaled) { Step(int(scaled / (kFrame * engine::Time::timeScale) + 0.999f)); }

  // An active object of the interface by name ("ButtonBuy" under "PowerUpTeslaHolder": a path below it).
  static engine::SceneObject* Ui(const std::string& nameOrPath) {
    size_t slash = nameOrPath.find('/');
    engine::SceneObject* o = engine::World::Find(nameOrPath.substr(0, slash));
    if (o && slash != std::string::npos) o = o->FindChild(nameOrPath.substr(slash + 1));
    return o && o->ActiveInHierarchy() ? o : nullptr;
  }
  static bool Shows(const std::string& nameOrPath) { return Ui(nameOrPath) != nullptr; }
  static std::string TextOf(const std::string& nameOrPath) {
    engine::SceneObject* o = Ui(nameOrPath);
    auto* t = o ? o->GetComponent<engine::Text>() : nullptr;
    return t ? t->text : "(not shown)";
  }
  static std::string StateOf(const std::string& nameOrPath) {
    engine::SceneObject* o = Ui(nameOrPath);
    auto* a = o ? o->GetComponent<engine::Animator>() : nullptr;
    return a ? a->CurrentStateName() : "(not shown)";
  }

  // A tap on what the player sees: false when it is not on screen.
  static bool Tap(const std::string& nameOrPath) {
    engine::SceneObject* o = Ui(nameOrPath);
    EXPECT_NE(o, nullptr) << nameOrPath << " is not on screen";
    if (!o) return false;
    Tap(engine::Camera::DrawnBy(*o)->WorldToScreenPoint(o->Position()).xy());
    return true;
  }

  // The start circle tapped and the half second without slow time waited out.
  static void StartRun() {
    Tap("StartCircleHolder");
    StepSeconds(0.6f);
  }
  // The finger lifted in play: slow time and its screen.
  static void LiftFinger() {
    Tap(engine::Vector2{270, 300});
  }
  static void Die() {
    Zorvik* plane = Zorvik::Instance();
    ASSERT_NE(plane, nullptr);
    plane->TakeDamage(Zorvik::health + Zorvik::armor + 1);
    Step();
  }
};
