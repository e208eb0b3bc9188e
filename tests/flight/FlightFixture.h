#pragma once
// A fresh launch that opens the real "Woods" stage scene, with helpers that feed the pointer and the
// back key through the engine's Input statics one frame at a time.
#include <gtest/gtest.h>

#include "tests/support/FreshLaunch.h"

#include "engine/AppStatics.h"
#include "engine/Content.h"
#include "engine/Log.h"
#include "engine/Scenes.h"
#include "engine/SceneObject.h"
#include "engine/Settings.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/camera/Camera.h"
#include "engine/input/Input.h"
#include "game/GameComponents.h"
#include "game/player/PlaneManager.h"

class FlightTest : public ::testing::Test {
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
  PlaneManager& OpenWoods() {
    EXPECT_TRUE(engine::Scenes::LoadImmediately("Woods"));
    Step();
    PlaneManager* pm = PlaneManager::Instance();
    EXPECT_NE(pm, nullptr);
    return *pm;
  }

  static void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      engine::Input::BeginFrame();
      engine::World::Step(kFrame);
    }
  }
  static void StepSeconds(float scaledSeconds) {
    // Whole frames of the current time scale; rounding up so a wait of exactly that long is over.
    int frames = int(scaledSeconds / (kFrame * engine::Time::timeScale) + 0.999f);
    Step(frames);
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
    engine::Camera* cam = engine::Camera::DrawnBy(*o);
    return cam->WorldToScreenPoint(o->Position()).xy();
  }
  static engine::Vector2 ScreenOfWorld(engine::Vector3 world) {
    return engine::Camera::Main()->WorldToScreenPoint(world).xy();
  }

  // A tap on the start circle: the run starts. The finger is lifted again one frame later.
  static void TapStartCircle() {
    engine::Vector2 circle = ScreenOf("StartCircleHolder");
    Press(circle);
    Release();
  }
  // Past the half second in which slow time is blocked.
  static void StartRunAndWaitOutTheBlock() {
    TapStartCircle();
    StepSeconds(0.6f);
  }
};
