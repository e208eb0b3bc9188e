/*
 * Gives tests a reset engine, a way to step it and a Watcher that records callbacks and operation
 * calls. Setup registers the component types before resetting the world, and teardown resets it
 * again so that objects do not outlive their test.
 */
#pragma once
// A fresh launch per test, a main camera helper, and a component that notes what it is told.
#include <gtest/gtest.h>

#include "engine/ComponentTypes.h"
#include "tests/support/FreshLaunch.h"

#include <string>
#include <vector>

#include "engine/AppStatics.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Settings.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/camera/Camera.h"
#include "game/GameComponents.h"

class Watcher : public engine::Component {
 public:
  // Callbacks share one list, so tests can check their order as well as their number. Clicks are
  // counted separately.
  std::vector<std::string> heard;
  int clicks = 0;
  int lastArg = 0;

  // Click entries find operations by these strings, in code and in content records alike, so
  // renaming one breaks them at run time, not at compile time.
  static void Describe(engine::ClassBuilder<Watcher>& c) {
    c.Op("Clicked", &Watcher::Clicked);
    c.Op("ClickedWith", &Watcher::ClickedWith);
  }
  void Start() override { heard.push_back("start"); }
  void OnBecameVisible() override { heard.push_back("visible"); }
  void OnBecameInvisible() override { heard.push_back("invisible"); }
  void Clicked() { ++clicks; }
  void ClickedWith(int n) {
    ++clicks;
    lastArg = n;
  }
};

class RecordsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A derived fixture must call this SetUp before creating objects, since the launch below
    // empties the world.
    RegisterGameComponents();
    engine::ComponentTypes::Register<Watcher>("Watcher");
    FreshLaunch();
  }
  void TearDown() override { engine::World::Reset(); }

  // The size is half the view's height in world units, and half the width is size times aspect.
  static engine::Camera* MakeCamera(const std::string& name, engine::Vector3 at, float size, float aspect) {
    engine::SceneObject* o = engine::World::CreateObject(name);
    o->SetPosition(at);
    auto* cam = o->AddComponent<engine::Camera>();
    cam->orthographicSize = size;
    cam->aspect = aspect;
    return cam;
  }
  static void Frames(int n) {
    for (int i = 0; i < n; ++i) engine::World::Step(1.0f / 60.0f);
  }
};
