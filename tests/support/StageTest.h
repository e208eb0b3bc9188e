#pragma once
// A fresh launch with every game class registered and the real content, and helpers that feed the
// pointer and the back key through the engine's Input statics one frame at a time.
#include <gtest/gtest.h>

#include "engine/Content.h"
#include "engine/Settings.h"
#include "engine/World.h"
#include "engine/camera/Camera.h"
#include "engine/input/Input.h"
#include "game/GameComponents.h"
#include "tests/support/FreshLaunch.h"

class StageTest : public ::testing::Test {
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
};
