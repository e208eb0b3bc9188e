#include "tests/engine/EngineFixture.h"

using namespace engine;

using SequenceTest = EngineTest;

namespace {
Task WaitThenNote(float seconds, std::string what) {
  co_await WaitSeconds(seconds);
  Note(what);
}
Task WaitRealThenNote(float seconds, std::string what) {
  co_await WaitRealSeconds(seconds);
  Note(what);
}
Task Inner() {
  Note("inner-begin");
  co_await WaitSeconds(0.1f);
  Note("inner-end");
}
Task Outer() {
  Note("outer-begin");
  co_await Inner();
  Note("outer-end");
}
int FramesUntil(const std::string& entry, int limit) {
  for (int f = 1; f <= limit; ++f) {
    World::Step(1.0f / 60.0f);
    for (auto& j : journal)
      if (j == entry) return f;
  }
  return -1;
}
}  // namespace

TEST_F(SequenceTest, ScaledWaitEndsOnTheFrameItsTimeIsReached) {
  struct Case {
    float scale, seconds;
    int frames;
  } cases[] = {{1, 0.5f, 30}, {0.1f, 0.5f, 300}, {1, 0, 1}, {2, 1, 30}};
  for (const Case& c : cases) {
    SetUp();
    Time::timeScale = c.scale;
    MakeRecorded("Owner")->GetComponent<Recorder>()->StartSequence(WaitThenNote(c.seconds, "done"));
    EXPECT_EQ(FramesUntil("done", 1000), c.frames) << "scale " << c.scale << ", wait " << c.seconds;
  }
}

TEST_F(SequenceTest, PausedTimeHoldsScaledWaitsButNotRealOnes) {
  Recorder* r = MakeRecorded("Owner")->GetComponent<Recorder>();
  Time::timeScale = 0;
  r->StartSequence(WaitThenNote(0.1f, "scaled"));
  r->StartSequence(WaitRealThenNote(0.1f, "real"));
  Frames(120);
  EXPECT_EQ(Count("scaled"), 0);
  EXPECT_EQ(Count("real"), 1);
  Time::timeScale = 1;
  Frames(6);
  EXPECT_EQ(Count("scaled"), 1);
}

TEST_F(SequenceTest, RunsAtOnceUpToItsFirstWaitAndResumesNextFrameAtTheEarliest) {
  Recorder* r = MakeRecorded("Owner")->GetComponent<Recorder>();
  r->StartSequence(Outer());
  EXPECT_EQ(journal.back(), "inner-begin");
  EXPECT_EQ(FramesUntil("outer-end", 100), 6);  // 0.1 s
  EXPECT_LT(IndexOf("inner-end"), IndexOf("outer-end"));
}

TEST_F(SequenceTest, NextFrameAndWaitUntil) {
  Recorder* r = MakeRecorded("Owner")->GetComponent<Recorder>();
  bool open = false;
  // Arguments, not captures: a coroutine lambda's captures die with the lambda.
  r->StartSequence([](bool* gate) -> Task {
    co_await NextFrame();
    Note("frame");
    co_await WaitUntil([gate] { return *gate; });
    Note("open");
  }(&open));
  Frames(1);
  EXPECT_EQ(Count("frame"), 1);
  Frames(5);
  EXPECT_EQ(Count("open"), 0);
  open = true;
  Frames(1);
  EXPECT_EQ(Count("open"), 1);
}

TEST_F(SequenceTest, StoppedByNameOrAllAtOnce) {
  Recorder* r = MakeRecorded("Owner")->GetComponent<Recorder>();
  r->StartSequence("A", WaitThenNote(0.1f, "a"));
  r->StartSequence("B", WaitThenNote(0.1f, "b"));
  EXPECT_TRUE(r->IsRunningSequence("A"));
  r->StopSequence("A");
  EXPECT_FALSE(r->IsRunningSequence("A"));
  Frames(10);
  EXPECT_EQ(Count("a"), 0);
  EXPECT_EQ(Count("b"), 1);
  r->StartSequence("Pulse", Arg{0.1f});  // a registered sequence, by name
  r->StopAllSequences();
  Frames(10);
  EXPECT_EQ(Count("Owner.pulse-begin"), 1);
  EXPECT_EQ(Count("Owner.pulse-end"), 0);
}

TEST_F(SequenceTest, EndsWhenItsObjectIsDeactivatedEvenIfReactivatedAtOnce) {
  SceneObject* o = MakeRecorded("Owner");
  o->GetComponent<Recorder>()->StartSequence(WaitThenNote(0.1f, "done"));
  o->SetActive(false);
  o->SetActive(true);
  Frames(20);
  EXPECT_EQ(Count("done"), 0);
  EXPECT_EQ(World::PendingSequenceCount(), 0u);
}

TEST_F(SequenceTest, EndsWhenItsObjectIsDestroyedAndMayDestroyItsOwnObject) {
  SceneObject* o = MakeRecorded("Owner");
  Recorder* r = o->GetComponent<Recorder>();
  r->StartSequence([](SceneObject* self) -> Task {
    co_await WaitSeconds(0.05f);
    World::DestroyNow(self);
    Note("after-destroy");  // the frame is still alive until the sequence returns
    co_await WaitSeconds(0.05f);
    Note("never");
  }(o));
  Frames(20);
  EXPECT_EQ(Count("after-destroy"), 1);
  EXPECT_EQ(Count("never"), 0);
  EXPECT_EQ(World::PendingSequenceCount(), 0u);
}

TEST_F(SequenceTest, DisablingTheComponentDoesNotEndItsSequences) {
  Recorder* r = MakeRecorded("Owner")->GetComponent<Recorder>();
  r->StartSequence(WaitThenNote(0.05f, "done"));
  r->SetEnabled(false);
  Frames(5);
  EXPECT_EQ(Count("done"), 1);
}
