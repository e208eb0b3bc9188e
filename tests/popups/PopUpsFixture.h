#pragma once
// A fresh launch that opens the real "Woods" stage with its pop-ups, and taps the screens' buttons the
// way a player does: a press and a release over the button, one frame each.
#include <gtest/gtest.h>

#include "tests/support/FreshLaunch.h"

#include <string>

#include "engine/AppStatics.h"
#include "engine/Content.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Scenes.h"
#include "engine/Settings.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/animation/Animator.h"
#include "engine/camera/Camera.h"
#include "engine/input/Input.h"
#include "engine/ui/Text.h"
#include "game/GameComponents.h"
#include "game/player/PopUpHandler.h"
#include "game/player/Zorvik.h"

class PopUpsTest : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 60.0f;

  void SetUp() override {
    RegisterGameComponents();
    FreshLaunch();
    engine::Content::SetRoot(ZORVIK_CONTENT_DIR);
  }
  void TearDown() override {
    engine::World::Reset();
    engine::Settings::UseMemoryOnly();
  }

  // Opens the stage and runs its first frame (every Start).
  static PopUpHandler& OpenWoods() {
    EXPECT_TRUE(engine::Scenes::LoadImmediately("Woods"));
    Step();
    PopUpHandler* p = PopUpHandler::Instance();
    EXPECT_NE(p, nullptr);
    return *p;
  }

  static void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      engine::Input::BeginFrame();
      engine::World::Step(kFrame);
    }
  }
  static void StepRealSeconds(float s) { Step(int(s / kFrame + 0.999f)); }
  static void StepSeconds(float scaled) { Step(int(scaled / (kFrame * engine::Time::timeScale) + 0.999f)); }
  static void Back() {
    engine::Input::BeginFrame();
    engine::Input::SetBackReleased();
    engine::World::Step(kFrame);
  }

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
    engine::Vector2 at = engine::Camera::DrawnBy(*o)->WorldToScreenPoint(o->Position()).xy();
    engine::Input::BeginFrame();
    engine::Input::SetPointerDown(at);
    engine::World::Step(kFrame);
    engine::Input::BeginFrame();
    engine::Input::SetPointerUp();
    engine::World::Step(kFrame);
    return true;
  }

  // The start circle tapped and the half second without slow time waited out.
  static void StartRun() {
    Tap("StartCircleHolder");
    StepSeconds(0.6f);
  }
  // The finger lifted in play: slow time and its screen.
  static void LiftFinger() {
    engine::Vector2 middle{270, 300};
    engine::Input::BeginFrame();
    engine::Input::SetPointerDown(middle);
    engine::World::Step(kFrame);
    engine::Input::BeginFrame();
    engine::Input::SetPointerUp();
    engine::World::Step(kFrame);
  }
  static void Die() {
    Zorvik* plane = Zorvik::Instance();
    ASSERT_NE(plane, nullptr);
    plane->TakeDamage(Zorvik::health + Zorvik::armor + 1);
    Step();
  }
};
