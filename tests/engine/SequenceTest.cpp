/*
 * Drives coroutine sequences frame by frame and checks when they start, resume, end and fail. The
 * coroutines write entries into the shared journal; the tests start them on a Recorder component,
 * step World at 60 frames a second, then count the entries or compare their positions. A sequence
 * runs inside StartSequence up to its first wait, so entries can appear before any frame has been
 * stepped. Tests with a table of cases call SetUp again for each case, because an entry left by
 * the case before would spoil the counts.
 */
#include "tests/engine/EngineFixture.h"

#include <cmath>
#include <functional>
#include <limits>
#include <stdexcept>

using namespace engine;

using SequenceTest = EngineTest;

namespace {
// The text is taken by value, so it lives in the coroutine's own frame and can still be read after
// the wait, when the caller's argument is gone.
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
// Starts the sequence it is given from its own Update, once: the frame's Update phase comes before
// its sequence phase, so this is the one way to start a sequence the same frame could resume.
class StartsInUpdate : public Component {
 public:
  // A factory rather than a finished Task, so that the coroutine is created inside Update as well
  // as started there.
  std::function<Task()> make;
  uint64_t startedInFrame = 0;
  void Update() override {
    if (!make) return;
    startedInFrame = Time::frameCount;
    StartSequence(make());
    // Makes later Updates return early. It also destroys the closure while the sequence is still
    // waiting, which works because WaitThenNoteFrame received kind by value and needs nothing from
    // the closure.
    make = nullptr;
  }
};
// Each branch is the shortest wait of its kind, one that is already over when it starts. The frame
// number is read after the wait, so the entry tells when the sequence was resumed.
Task WaitThenNoteFrame(Wait::Kind kind) {
  switch (kind) {
    case Wait::Kind::Frame: co_await NextFrame(); break;
    case Wait::Kind::Scaled: co_await WaitSeconds(0); break;
    case Wait::Kind::Real: co_await WaitRealSeconds(0); break;
    case Wait::Kind::Until: co_await WaitUntil([] { return true; }); break;
  }
  Note("resumed in frame " + std::to_string(Time::frameCount));
}
// Returns how many steps it took for the entry to appear, counting from 1, or -1 if the limit runs
// out. The journal is searched from its beginning after each step, so an entry that was there
// before the call gives 1, not 0.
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
  // Frames are seconds * 60 / scale: 0.5 s at scale 0.1 is 0.5 * 60 / 0.1 = 300, and 1 s at scale
  // 2 is 30. A wait of 0 still costs one frame.
  struct Case {
    float scale, seconds;
    int frames;
  } cases[] = {{1, 0.5f, 30}, {0.1f, 0.5f, 300}, {1, 0, 1}, {2, 1, 30}};
  for (const Case& c : cases) {
    // Without a fresh journal the "done" of the previous case would end FramesUntil after a single
    // step.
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
  // Two real seconds, far past the 0.1 s both sequences ask for; only the clock that ignores the
  // time scale has moved.
  Frames(120);
  EXPECT_EQ(Count("scaled"), 0);
  EXPECT_EQ(Count("real"), 1);
  Time::timeScale = 1;
  // 6 frames are 0.1 s at scale 1, the whole scaled wait, so the pause counted for nothing towards
  // it.
  Frames(6);
  EXPECT_EQ(Count("scaled"), 1);
}

// A real-seconds wait counts real seconds from when it starts, even once scaled time has fallen
// behind real time (after a pause or slow time, as when a run restarts from the pause screen).
TEST_F(SequenceTest, ARealWaitStartedAfterScaledTimeFellBehindWaitsItsRealSeconds) {
  struct Case {
    const char* what;
    float scaleBefore;  // for the first two seconds
    float scaleDuring;  // while the wait runs
  } cases[] = {{"after a pause, paused", 0, 0},
               {"after a pause, running", 0, 1},
               {"after slow time, running", 0.25f, 1},
               {"after slow time, slow", 0.25f, 0.25f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    Recorder* r = MakeRecorded("Owner")->GetComponent<Recorder>();
    Time::timeScale = c.scaleBefore;
    Frames(120);
    // After 120 frames unscaled time has gained 2 s and scaled time 0 or 0.5 s. The gap of at
    // least 1.5 s is three times the wait below, so a wait that started on one clock and ended on
    // the other would miss the 30 frames clearly.
    ASSERT_LT(Time::time + 1, Time::unscaledTime);
    Time::timeScale = c.scaleDuring;
    r->StartSequence(WaitRealThenNote(0.5f, "real"));
    EXPECT_EQ(FramesUntil("real", 100), 30);
  }
}

TEST_F(SequenceTest, AWaitStartedDuringUpdateResumesInTheNextFramesSequencePhase) {
  const struct {
    const char* what;
    Wait::Kind kind;
  } cases[] = {{"one frame", Wait::Kind::Frame},
               {"0 scaled seconds", Wait::Kind::Scaled},
               {"0 real seconds", Wait::Kind::Real},
               {"a condition already true", Wait::Kind::Until}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    ComponentTypes::Register<StartsInUpdate>("StartsInUpdate");
    SceneObject* o = MakeRecorded("Owner");  // the recorder notes the Update and LateUpdate phases
    auto* starter = o->AddComponent<StartsInUpdate>();
    // With make still empty these frames start nothing; they only move the frame counter on.
    Frames(3);
    starter->make = [kind = c.kind] { return WaitThenNoteFrame(kind); };
    Frames(3);
    // Positions are kept rather than texts, because the checks below also look at the entries on
    // either side.
    std::vector<size_t> resumed;
    for (size_t i = 0; i < journal.size(); ++i)
      if (journal[i].rfind("resumed", 0) == 0) resumed.push_back(i);
    ASSERT_EQ(resumed.size(), 1u);
    // The sequence phase of the starting frame comes after its Update, so a wait that is already
    // over could have resumed in that same frame. The + 1 rules that out.
    EXPECT_EQ(journal[resumed[0]], "resumed in frame " + std::to_string(starter->startedInFrame + 1));
    // Between that frame's Update and its LateUpdate.
    EXPECT_EQ(journal[resumed[0] - 1], "Owner.update");
    EXPECT_EQ(journal[resumed[0] + 1], "Owner.late");
  }
}

TEST_F(SequenceTest, RunsAtOnceUpToItsFirstWaitAndResumesNextFrameAtTheEarliest) {
  Recorder* r = MakeRecorded("Owner")->GetComponent<Recorder>();
  r->StartSequence(Outer());
  // Both begin entries are written before any frame is stepped: starting Outer runs on into Inner
  // as far as Inner's wait.
  EXPECT_EQ(journal.back(), "inner-begin");
  // Inner's wait alone takes these 6 frames, so Outer goes on in the frame in which Inner returns,
  // with no extra frame for the nesting.
  EXPECT_EQ(FramesUntil("outer-end", 100), 6);  // 0.1 s
  EXPECT_LT(IndexOf("inner-end"), IndexOf("outer-end"));
}

TEST_F(SequenceTest, NextFrameAndWaitUntil) {
  Recorder* r = MakeRecorded("Owner")->GetComponent<Recorder>();
  // The sequence keeps a pointer to this local across its waits, so the variable has to live as
  // long as the frames stepped below.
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
  // Changed between two frames, so the very next one finds the condition true and resumes the
  // sequence.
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
  // 0.1 s is 6 frames, so A would have finished well within these 10 had it not been stopped.
  Frames(10);
  EXPECT_EQ(Count("a"), 0);
  EXPECT_EQ(Count("b"), 1);
  EXPECT_TRUE(r->StartSequence("Pulse", Arg{0.1f}));  // a registered sequence, by name
  r->StopAllSequences();
  Frames(10);
  // The begin entry was written inside StartSequence, before StopAllSequences could act; the end
  // entry lies behind a wait that was dropped.
  EXPECT_EQ(Count("Owner.pulse-begin"), 1);
  EXPECT_EQ(Count("Owner.pulse-end"), 0);
}

TEST_F(SequenceTest, EndsWhenItsObjectIsDeactivatedEvenIfReactivatedAtOnce) {
  SceneObject* o = MakeRecorded("Owner");
  o->GetComponent<Recorder>()->StartSequence(WaitThenNote(0.1f, "done"));
  // Switching the object off ends the sequence there and then. Had it only been held back,
  // switching the object on again in the next line would let "done" appear within the 20 frames.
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
    // The sequence gets no further than this wait: its object is gone, so nothing resumes it.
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
  // Unlike switching off the whole object, this leaves the wait running: 0.05 s is 3 frames,
  // within the 5 stepped.
  r->SetEnabled(false);
  Frames(5);
  EXPECT_EQ(Count("done"), 1);
}

namespace {
// The steps go through a pointer into the test's own vector, which must outlive the loop.
Task StepFor(float seconds, std::vector<float>* steps) {
  co_await ForSeconds(seconds, [steps](float t) { steps->push_back(t); });
  Note("loop-end");
}
}  // namespace

TEST_F(SequenceTest, ForSecondsStepsEveryFrameUntilItsTimeHasPassed) {
  struct Case {
    const char* what;
    float scale, seconds;
    size_t steps;  // the first at once, then one a frame
  } cases[] = {
      {"half a second", 1, 0.5f, 30},
      {"half a second in slow time", 0.1f, 0.5f, 300},
      {"no time: no step", 1, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    Time::timeScale = c.scale;
    Frames(1);  // started from inside play, as game code starts it
    std::vector<float> steps;
    MakeRecorded("Owner")->GetComponent<Recorder>()->StartSequence(StepFor(c.seconds, &steps));
    // With no time to fill, the loop ends without waiting, so "loop-end" is there before any frame
    // is stepped.
    if (c.steps == 0) {
      EXPECT_EQ(Count("loop-end"), 1) << "ended at once";
      EXPECT_TRUE(steps.empty());
      continue;
    }
    EXPECT_EQ(steps.size(), 1u) << "the first step runs when the loop starts";
    const int frames = FramesUntil("loop-end", 1000);
    // With 30 steps, the first runs at the start and 29 on the next 29 frames; frame 30 finds the
    // time over and writes "loop-end". The two counts are therefore equal.
    EXPECT_EQ(size_t(frames), steps.size()) << "one step a frame, and the end on the frame after the last";
    EXPECT_NEAR(double(steps.size()), double(c.steps), 1) << "float sums of the frame time may take one more";
    EXPECT_EQ(steps.front(), 0);
    for (size_t i = 1; i < steps.size(); ++i) EXPECT_GT(steps[i], steps[i - 1]) << "t grows";
    EXPECT_LT(steps.back(), c.seconds) << "every step is inside the time";
    EXPECT_GE(steps.back() + Time::deltaTime, c.seconds - 1e-5f) << "and the last is the last one inside it";
  }
}

TEST_F(SequenceTest, AWaitGivesBackHowLongItWaited) {
  struct Case {
    const char* what;
    float scale;
    std::function<Task(float*)> wait;
    float expected;
  } cases[] = {
      {"scaled seconds", 1, [](float* out) -> Task { *out = co_await WaitSeconds(0.25f); }, 0.25f},
      {"scaled seconds in slow time", 0.1f, [](float* out) -> Task { *out = co_await WaitSeconds(0.05f); }, 0.05f},
      {"real seconds while paused", 0, [](float* out) -> Task { *out = co_await WaitRealSeconds(0.5f); }, 0.5f},
      {"a frame", 1, [](float* out) -> Task { *out = co_await NextFrame(); }, 1 / 60.0f},
      {"a condition met on the tenth frame", 1,
       [](float* out) -> Task { *out = co_await WaitUntil([] { return Time::frameCount >= 10; }); }, 10 / 60.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    Time::timeScale = c.scale;
    // A value no wait can give back, so a wait that never ends fails the comparison instead of
    // passing by chance.
    float waited = -1;
    MakeRecorded("Owner")->GetComponent<Recorder>()->StartSequence(c.wait(&waited));
    // Long enough for the slowest cases: 0.05 s at scale 0.1 and 0.5 s of real time are both 30
    // frames.
    Frames(100);
    EXPECT_NEAR(waited, c.expected, 1e-4f);
  }
}

namespace {
// Never returns by itself, so when its entries stop, something outside has ended it. The first
// entry comes before the first wait and so falls in the frame of the start.
Task NoteEveryFrame(std::string what) {
  for (;;) {
    Note(what);
    co_await NextFrame();
  }
}
// Depth 2 puts a second ParentOf between this one and the note writer. Its 1000 s outlast the
// test, so the writer can only be ended from the top.
Task ParentOf(float seconds, int depth) {
  // Chosen before the co_await (see StartChild).
  Task child = depth > 1 ? ParentOf(1000, depth - 1) : NoteEveryFrame("child");
  co_await StartChild(std::move(child));
  co_await WaitSeconds(seconds);
  Note("parent-end");
}
}  // namespace

TEST_F(SequenceTest, AChildSequenceRunsBesideItsParentAndEndsWithIt) {
  struct Case {
    const char* what;
    int depth;  // 2: the note comes from a grandchild
    std::function<void(Recorder*)> endParent;
  } cases[] = {
      {"the parent returns", 1, [](Recorder*) { Frames(6); }},
      {"a grandchild, the grandparent returns", 2, [](Recorder*) { Frames(6); }},
      {"the parent is stopped by name", 1, [](Recorder* r) { r->StopSequence("Parent"); }},
      {"the object is switched off", 1, [](Recorder* r) { r->Object()->SetActive(false); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    Recorder* r = MakeRecorded("Owner")->GetComponent<Recorder>();
    r->StartSequence("Parent", ParentOf(0.05f, c.depth));
    EXPECT_EQ(Count("child"), 1) << "the child starts at once";
    // The parent waits 0.05 s, which is 3 frames, so after 2 it is still running. The entries are
    // the one from the start plus one for each frame.
    Frames(2);
    EXPECT_EQ(Count("child"), 3) << "and runs every frame beside its parent";
    c.endParent(r);
    // Counted only after the parent has ended, since the cases that step frames to get there let
    // the child write more entries on the way.
    const int seen = Count("child");
    Frames(5);
    EXPECT_EQ(Count("child"), seen) << "nothing after its parent ended";
    EXPECT_EQ(World::PendingSequenceCount(), 0u);
  }
}

TEST_F(SequenceTest, AChildThatEndsFirstLeavesItsParentRunning) {
  Recorder* r = MakeRecorded("Owner")->GetComponent<Recorder>();
  r->StartSequence([]() -> Task {
    co_await StartChild(WaitThenNote(0.02f, "child-end"));
    co_await WaitSeconds(0.1f);
    Note("parent-end");
  }());
  // The child's 0.02 s are over on the second frame, while the parent's 0.1 s need 6. The one
  // sequence still pending is therefore the parent.
  Frames(3);
  EXPECT_EQ(Count("child-end"), 1);
  EXPECT_EQ(World::PendingSequenceCount(), 1u);
  Frames(5);
  EXPECT_EQ(Count("parent-end"), 1);
}

TEST_F(SequenceTest, AnErrorInsideASequenceLeavesTheFrameAndEndsOnlyThatSequence) {
  Recorder* r = MakeRecorded("Owner")->GetComponent<Recorder>();
  r->StartSequence(WaitThenNote(0.1f, "other-done"));
  r->StartSequence("Faulty", []() -> Task {
    co_await WaitSeconds(0.05f);
    co_await []() -> Task {  // nested: the error passes through the awaiting sequence
      throw ContentError("templates/Waves/Wave9.json", "", "no such template");
      // Never reached, but it makes the lambda a coroutine. Without it the lambda would be a plain
      // function that throws when called, and no nested sequence would be involved.
      co_return;
    }();
    Note("after-the-error");
  }());
  try {
    // The error comes out of the third frame (0.05 s) and cuts this call short, so the other
    // sequence, which needs 6 frames, is still waiting afterwards.
    Frames(10);
    FAIL() << "the error was swallowed";
  } catch (const ContentError& e) {
    EXPECT_STREQ(e.what(), "templates/Waves/Wave9.json: no such template");
  }
  EXPECT_FALSE(r->IsRunningSequence("Faulty"));
  Frames(10);
  EXPECT_EQ(Count("after-the-error"), 0);
  EXPECT_EQ(Count("other-done"), 1) << "the other sequences go on";
}

TEST_F(SequenceTest, AnErrorCanBeCaughtByTheAwaitingSequenceOrComesOutOfTheStartAtOnce) {
  Recorder* r = MakeRecorded("Owner")->GetComponent<Recorder>();
  r->StartSequence([]() -> Task {
    try {
      co_await []() -> Task {
        // Waiting first means that the error is thrown while a frame resumes the sequence, not
        // while StartSequence is still on the stack.
        co_await NextFrame();
        throw std::runtime_error("inner");
      }();
    } catch (const std::runtime_error& e) {
      Note(std::string("caught ") + e.what());
    }
  }());
  Frames(2);
  EXPECT_EQ(Count("caught inner"), 1);
  EXPECT_THROW(r->StartSequence([]() -> Task {
    throw std::runtime_error("before the first wait");
    co_return;
  }()),
               std::runtime_error);
  EXPECT_EQ(World::PendingSequenceCount(), 0u);
}

TEST_F(SequenceTest, ANonFiniteWaitIsAnError) {
  Recorder* r = MakeRecorded("Owner")->GetComponent<Recorder>();
  // Neither value could ever be reached: comparisons with NaN are false, and no clock gets to
  // infinity. The wait is refused before the sequence is first suspended, so the error comes out
  // of StartSequence and nothing stays pending.
  for (float bad : {std::nanf(""), std::numeric_limits<float>::infinity()}) {
    SCOPED_TRACE(bad);
    EXPECT_THROW(r->StartSequence(WaitThenNote(bad, "done")), std::invalid_argument);
    EXPECT_THROW(r->StartSequence(WaitRealThenNote(bad, "done")), std::invalid_argument);
  }
  EXPECT_EQ(World::PendingSequenceCount(), 0u);
}

// A sequence operation taking a reference would read its caller's argument after the first wait.
static_assert(kTakesArgumentsByValue<Task, float>);
static_assert(kTakesArgumentsByValue<Task, std::string>);
static_assert(!kTakesArgumentsByValue<Task, const std::string&>);
// An rvalue reference is refused too, as it would refer to a temporary of the caller that is gone
// by the time the sequence resumes.
static_assert(!kTakesArgumentsByValue<Task, float&&>);
static_assert(kTakesArgumentsByValue<void, const std::string&>, "a call by name finishes before it returns");
