/*
 * Checks when the engine calls components: on creation, on switching objects and components on or
 * off, inside a frame, and on an app pause. The tests build objects, advance the world with Frames
 * and compare the journal by exact content, count or position. Some tests clear the journal
 * midway, so the counts after that cover only what follows.
 */
#include "engine/ComponentTypes.h"
#include "tests/engine/EngineFixture.h"

using namespace engine;

using LifecycleTest = EngineTest;

// Logs the phase each callback of a frame runs in.
class PhaseProbe : public Component {
 public:
  // Invoke finds the method by this registered text, so the name here and the one used in Start
  // must match.
  static void Describe(ClassBuilder<PhaseProbe>& c) { c.Op("Delayed", &PhaseProbe::Delayed); }
  void Start() override {
    StartSequence(Loop());
    Invoke("Delayed", 0);
  }
  void FixedUpdate() override { Note("fixed"); }
  void Update() override { Note("update"); }
  void LateUpdate() override { Note("late"); }
  void Delayed() { Note("delayed"); }
  Task Loop() {
    for (;;) {
      // The wait comes before the note, so the frame that starts the sequence logs nothing from
      // it. Without the wait the loop would never hand control back.
      co_await NextFrame();
      Note("sequence");
    }
  }
};

TEST_F(LifecycleTest, CreatedObjectGetsCreateEnableThenStartBeforeItsFirstUpdate) {
  MakeRecorded("Plane");
  EXPECT_EQ(journal, (std::vector<std::string>{"Plane.create", "Plane.enable"}));
  Frames(1);
  EXPECT_LT(IndexOf("Plane.start"), IndexOf("Plane.update"));
  EXPECT_EQ(Count("Plane.start"), 1);
  Frames(2);
  EXPECT_EQ(Count("Plane.start"), 1);
  EXPECT_EQ(Count("Plane.update"), 3);
}

TEST_F(LifecycleTest, InactiveObjectsAreCreatedOnFirstActivationAndGetNoSteps) {
  SceneObject* parent = World::CreateObject("Holder");
  parent->SetActive(false);
  SceneObject* child = MakeRecorded("Child", parent);
  Frames(3);
  EXPECT_TRUE(journal.empty());
  parent->SetActive(true);
  EXPECT_EQ(journal, (std::vector<std::string>{"Child.create", "Child.enable"}));
  parent->SetActive(false);
  parent->SetActive(true);
  EXPECT_EQ(Count("Child.create"), 1);
  EXPECT_EQ(Count("Child.enable"), 2);
  EXPECT_EQ(Count("Child.disable"), 1);
  (void)child;
}

TEST_F(LifecycleTest, FrameRunsPhysicsUpdateSequencesDelayedCallsThenLateUpdate) {
  World::CreateObject("Probe")->AddComponent<PhaseProbe>();
  Frames(1);  // start: sequence waits a frame, the call is due this frame
  journal.clear();
  // Physics time carries over: 1/60 s from frame 1 plus 1/60 s from the next is about 0.033 s,
  // above 0.02 s, so a physics step comes before the first update logged here.
  Frames(2);  // 2/60 s: at least one 0.02 s physics step
  std::vector<std::string> frame(journal.begin(), journal.end());
  ASSERT_FALSE(frame.empty());
  auto pos = [&](const std::string& s) { return IndexOf(s); };
  EXPECT_LT(pos("fixed"), pos("update"));
  EXPECT_LT(pos("update"), pos("sequence"));
  EXPECT_LT(pos("sequence"), pos("late"));
}

TEST_F(LifecycleTest, DelayedCallRunsAfterSequencesAndBeforeLateUpdate) {
  World::CreateObject("Probe")->AddComponent<PhaseProbe>();
  Frames(1);
  // Start ran in frame 1; the zero-delay call fired in that frame's call phase.
  EXPECT_LT(IndexOf("update"), IndexOf("delayed"));
  EXPECT_LT(IndexOf("delayed"), IndexOf("late"));
}

TEST_F(LifecycleTest, PhysicsStepsFollowScaledTime) {
  World::CreateObject("Body")->AddComponent<Recorder>();
  Frames(60);
  EXPECT_EQ(Count("Body.fixed"), 50);  // 1 s at 0.02 s
  journal.clear();
  Time::timeScale = 0.1f;
  Frames(60);
  // At a scale of 0.1, 60 frames make 0.1 s of game time, and 0.1 / 0.02 is 5 steps.
  EXPECT_EQ(Count("Body.fixed"), 5);
  journal.clear();
  Time::timeScale = 0;
  Frames(60);
  EXPECT_EQ(Count("Body.fixed"), 0);
  EXPECT_EQ(Count("Body.update"), 60);  // frames still run while paused
}

TEST_F(LifecycleTest, DisablingOneComponentStopsItsStepsOnly) {
  SceneObject* o = MakeRecorded("Gun");
  auto* ticker = o->AddComponent<Ticker>();
  Recorder* rec = o->GetComponent<Recorder>();
  Frames(1);
  rec->SetEnabled(false);
  // Clearing after the switch drops the first enable and the disable entry, so the single enable
  // counted below is the one from switching back on.
  journal.clear();
  Frames(2);
  EXPECT_EQ(Count("Gun.update"), 0);
  EXPECT_EQ(ticker->ticks, 3);
  rec->SetEnabled(true);
  Frames(1);
  EXPECT_EQ(Count("Gun.enable"), 1);
  EXPECT_EQ(Count("Gun.update"), 1);
}

TEST_F(LifecycleTest, ComponentCreatedDuringUpdateStartsNextFrame) {
  class Spawner : public Component {
   public:
    // A local class in a test body has the fixture's access, so it can call the protected
    // MakeRecorded. The done flag keeps it to one object over both frames.
    void Update() override {
      if (!done) MakeRecorded("Late");
      done = true;
    }
    bool done = false;
  };
  World::CreateObject("S")->AddComponent<Spawner>();
  Frames(1);
  EXPECT_EQ(Count("Late.update"), 0);
  Frames(1);
  EXPECT_EQ(Count("Late.start"), 1);
  EXPECT_EQ(Count("Late.update"), 1);
}

TEST_F(LifecycleTest, AppPauseReachesActiveComponents) {
  MakeRecorded("Awake");
  MakeRecorded("Asleep")->SetActive(false);
  World::SendAppPause(true);
  World::SendAppPause(false);
  EXPECT_EQ(Count("Awake.paused"), 1);
  EXPECT_EQ(Count("Awake.resumed"), 1);
  EXPECT_EQ(Count("Asleep.paused"), 0);
}
