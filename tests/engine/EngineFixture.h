/*
 * Gives each test a world it can step by hand and a record of what the engine called. EngineTest
 * sets up the launch state and takes it down, MakeRecorded puts a Recorder on a new object, and
 * Frames advances the world. The Recorder's callbacks go through Note into the shared journal,
 * which Count and IndexOf then search. The journal is global, so SetUp must empty it before the
 * test body runs.
 */
#pragma once
// A fresh app launch for every test, and a component that writes what happens to it into a journal.
#include <gtest/gtest.h>

#include "tests/support/FreshLaunch.h"

#include <string>
#include <vector>

#include "engine/AppStatics.h"
#include "engine/ComponentTypes.h"
#include "engine/Content.h"
#include "engine/Log.h"
#include "engine/Scenes.h"
#include "engine/Settings.h"
#include "engine/Time.h"
#include "engine/World.h"

inline std::vector<std::string> journal;

inline void Note(const std::string& s) { journal.push_back(s); }

// Records every callback, tagged with its object's name.
class Recorder : public engine::Component {
 public:
  std::string label;
  int hits = 0;
  engine::Ref<engine::SceneObject> buddy;

  static void Describe(engine::ClassBuilder<Recorder>& c) {
    c.Field("label", &Recorder::label);
    c.Field("hits", &Recorder::hits);
    c.Field("buddy", &Recorder::buddy);
    c.Op("Hit", &Recorder::Hit);
    c.Op("HitBy", &Recorder::HitBy);
    c.Op("Pulse", &Recorder::Pulse);
  }
  // The name is worked out at each call, so setting label later changes the tag of later entries
  // only. With an empty label the component must already sit on an object.
  std::string Who() const { return label.empty() ? Object()->name : label; }
  void OnCreate() override { Note(Who() + ".create"); }
  void OnEnable() override { Note(Who() + ".enable"); }
  void OnDisable() override { Note(Who() + ".disable"); }
  void Start() override { Note(Who() + ".start"); }
  void Update() override { Note(Who() + ".update"); }
  void LateUpdate() override { Note(Who() + ".late"); }
  void FixedUpdate() override { Note(Who() + ".fixed"); }
  void OnDestroy() override { Note(Who() + ".destroy"); }
  void OnAppPause(bool p) override { Note(Who() + (p ? ".paused" : ".resumed")); }
  void Hit() {
    ++hits;
    Note(Who() + ".hit");
  }
  void HitBy(int n) {
    hits += n;
    Note(Who() + ".hit" + std::to_string(n));
  }
  // Who() runs again after the wait, so the component must still exist when the sequence resumes.
  // A sequence dropped during the wait leaves only the begin entry.
  engine::Task Pulse(float seconds) {
    Note(Who() + ".pulse-begin");
    co_await engine::WaitSeconds(seconds);
    Note(Who() + ".pulse-end");
  }
};

// Only Update: lets a test see the frame without the other callbacks.
class Ticker : public engine::Component {
 public:
  int ticks = 0;
  void Update() override { ++ticks; }
};

class EngineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    FreshLaunch();
    engine::ComponentTypes::Register<Recorder>("Recorder");
    engine::ComponentTypes::Register<Ticker>("Ticker");
    journal.clear();
  }
  void TearDown() override {
    engine::World::Reset();
    engine::Log::StopCapture();
  }

  static void Frames(int n) {
    for (int i = 0; i < n; ++i) engine::World::Step(1.0f / 60.0f);
  }
  static engine::SceneObject* MakeRecorded(const std::string& name, engine::SceneObject* parent = nullptr) {
    engine::SceneObject* o = engine::World::CreateObject(name, parent);
    o->AddComponent<Recorder>();
    return o;
  }
  static int Count(const std::string& entry) {
    int n = 0;
    for (auto& j : journal) n += j == entry;
    return n;
  }
  // Gives the first match, or -1. Since -1 is below every real index, an order check means
  // something only when both entries are present.
  static int IndexOf(const std::string& entry) {
    for (size_t i = 0; i < journal.size(); ++i)
      if (journal[i] == entry) return int(i);
    return -1;
  }
};
