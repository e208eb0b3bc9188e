#pragma once
// A fresh launch with every game class registered and the real content, and helpers that feed the
// pointer and the back key through the engine's Input statics one frame at a time.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/Content.h"
#include "engine/Log.h"
#include "engine/Settings.h"
#include "engine/World.h"
#include "engine/camera/Camera.h"
#include "engine/input/Input.h"
#include "game/GameComponents.h"
#include "tests/support/FreshLaunch.h"

// A warning is a fault the game survives: a misspelt sequence or object name, a bad argument. Here
// any warning fails the test unless the test said it expects one with that text (ExpectWarning), and
// an expected warning that never came fails it too. Both are checked when the test ends (a table
// that calls SetUp() again for each case keeps collecting).
class StageTest : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 60.0f;

  void SetUp() override {
    RegisterGameComponents();
    FreshLaunch();
    engine::Log::OnWarning([](std::string_view text) { Warnings().emplace_back(text); });
    engine::Content::SetRoot(ZORVIK_CONTENT_DIR);
  }
  void TearDown() override {
    engine::World::Reset();
    engine::Settings::UseMemoryOnly();
    engine::Log::OnWarning(nullptr);
    CheckWarnings();
    Warnings().clear();
  }

  // This test expects a warning whose text contains part.
  void ExpectWarning(std::string part) { expectedWarnings_.push_back(std::move(part)); }

  static std::vector<std::string>& Warnings() {
    static std::vector<std::string> warnings;
    return warnings;
  }

  // Run by TearDown; a test of this fixture may run it sooner.
  void CheckWarnings() const {
    auto holds = [](const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; };
    for (const std::string& w : Warnings()) {
      bool expected = false;
      for (const std::string& part : expectedWarnings_) expected = expected || holds(w, part);
      if (!expected) ADD_FAILURE() << "unexpected warning: " << w;
    }
    for (const std::string& part : expectedWarnings_) {
      bool came = false;
      for (const std::string& w : Warnings()) came = came || holds(w, part);
      if (!came) ADD_FAILURE() << "expected a warning containing \"" << part << "\"; none came";
    }
  }

  static void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      engine::Input::BeginFrame();
      engine::World::Step(kFrame);
    }
  }
  static void Press(engine::Vector2 px) {
    engine::Input::BeginFrame();
    engine::Input::SetPointerDown(px);
    engine::World::Step(kFrame);
  }
  static void Move(engine::Vector2 px, int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      engine::Input::BeginFrame();
      engine::Input::SetPointerPosition(px);
      engine::World::Step(kFrame);
    }
  }
  static void Release() {
    engine::Input::BeginFrame();
    engine::Input::SetPointerUp();
    engine::World::Step(kFrame);
  }
  // Press, and lift the finger again one frame later.
  static void Tap(engine::Vector2 px) {
    Press(px);
    Release();
  }
  static void Back() {
    engine::Input::BeginFrame();
    engine::Input::SetBackReleased();
    engine::World::Step(kFrame);
  }
  // Where an object is on screen, as the camera that draws it sees it.
  static engine::Vector2 ScreenOf(const char* object) {
    engine::SceneObject* o = engine::World::Find(object);
    EXPECT_NE(o, nullptr) << object;
    if (!o) return {};
    return engine::Camera::DrawnBy(*o)->WorldToScreenPoint(o->Position()).xy();
  }

 private:
  std::vector<std::string> expectedWarnings_;
};
