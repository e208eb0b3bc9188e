#pragma once
// A fresh launch on the animation test content (tests/data/animation), and two small components:
// Probe notes each animation event with the frame it fired in; Tint is something with a colour.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/support/FreshLaunch.h"

#include <string>
#include <vector>

#include "engine/AppStatics.h"
#include "engine/ComponentTypes.h"
#include "engine/Content.h"
#include "engine/EngineComponents.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Settings.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/render/Colorable.h"

inline std::vector<std::string> fired;  // "arg@frame", in firing order

class Probe : public engine::Component {
 public:
  static void Describe(engine::ClassBuilder<Probe>& c) { c.Op("Tag", &Probe::Tag); }
  void Tag(std::string_view what) { fired.push_back(std::string(what) + "@" + std::to_string(engine::Time::frameCount)); }
};

class Tint : public engine::Component, public engine::Colorable {
 public:
  engine::Color color;
  engine::Color GetColor() const override { return color; }
  void SetColor(engine::Color c) override { color = c; }
};

class AnimationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    FreshLaunch();
    engine::Content::SetRoot(ZORVIK_TEST_DATA "/animation");
    engine::RegisterEngineComponents();
    engine::ComponentTypes::Register<Probe>("Probe");
    fired.clear();
  }
  void TearDown() override {
    engine::World::Reset();
    engine::Log::StopCapture();
  }

  // Frame n of a test is engine::Time::frameCount == n; a clip played before frame 1 shows its
  // start in frame 1 and is 1/60 s in at frame 2.
  static void Frames(int n) {
    for (int i = 0; i < n; ++i) engine::World::Step(1.0f / 60.0f);
  }

  // An object with a Probe and an Animation holding the named clips (the first is the default).
  static engine::Animation* Animated(std::initializer_list<const char*> clips, const char* name = "Animated") {
    engine::SceneObject* o = engine::World::CreateObject(name);
    o->AddComponent<Probe>();
    auto* a = o->AddComponent<engine::Animation>();
    bool first = true;
    for (const char* c : clips) {
      a->AddClip(engine::AnimationClip::Get(c), {}, first);
      first = false;
    }
    return a;
  }
};
