/*
 * Runs a Recorder's operations by name, through delayed calls, repeating calls and messages, and
 * reads the outcome from its hit counter or from the events that Count tallies. Delayed work moves
 * only when Frames advances game time, at 60 frames to the second, while a message acts before
 * SendMessage returns.
 */
#include "engine/ComponentTypes.h"
#include "tests/engine/EngineFixture.h"

using namespace engine;

using CallsTest = EngineTest;

TEST_F(CallsTest, InvokeFiresOnceAfterItsScaledDelay) {
  Recorder* r = MakeRecorded("Gun")->GetComponent<Recorder>();
  r->Invoke("Hit", 0.5f);
  EXPECT_TRUE(r->IsInvoking("Hit"));
  // Half a second is 30 frames, so frame 29 must still be silent and the next one fires.
  Frames(29);
  EXPECT_EQ(r->hits, 0);
  Frames(1);
  EXPECT_EQ(r->hits, 1);
  EXPECT_FALSE(r->IsInvoking("Hit"));
  Frames(60);
  EXPECT_EQ(r->hits, 1);
}

TEST_F(CallsTest, RepeatingCallKeepsItsRateUntilCancelled) {
  Recorder* r = MakeRecorded("Gun")->GetComponent<Recorder>();
  r->InvokeRepeating("Hit", 0.5f, 0.25f);
  Frames(60);  // 0.5, 0.75, 1.0
  EXPECT_EQ(r->hits, 3);
  Time::timeScale = 0.1f;
  // The next call is due 0.25 s after the third. At a tenth of the speed that takes 150 frames; a
  // call that ignored the time scale would have fired ten times.
  Frames(150);  // 0.25 s of game time
  EXPECT_EQ(r->hits, 4);
  r->CancelInvoke("Hit");
  Time::timeScale = 1;
  Frames(60);
  EXPECT_EQ(r->hits, 4);
}

TEST_F(CallsTest, PendingCallsFireWhileInactiveAndDropWhenDestroyed) {
  SceneObject* sleeper = MakeRecorded("Sleeper");
  SceneObject* doomed = MakeRecorded("Doomed");
  sleeper->GetComponent<Recorder>()->Invoke("Hit", 0.1f);
  doomed->GetComponent<Recorder>()->Invoke("Hit", 0.1f);
  sleeper->SetActive(false);
  World::Destroy(doomed);
  // Both calls were due after 6 frames. Switching an object off does not hold its call back, but
  // destroying it removes the call from the pending list.
  Frames(10);
  EXPECT_EQ(sleeper->GetComponent<Recorder>()->hits, 1);
  EXPECT_EQ(Count("Doomed.hit"), 0);
  EXPECT_EQ(World::PendingCallCount(), 0u);
}

TEST_F(CallsTest, CancelByNameLeavesOtherCalls) {
  Recorder* r = MakeRecorded("Gun")->GetComponent<Recorder>();
  r->Invoke("Hit", 0.1f);
  r->Invoke("Pulse", 0.1f);  // a sequence is not a plain call: refused with a warning
  EXPECT_FALSE(r->IsInvoking("Pulse"));
  // Nothing is pending under this name, so cancelling it must leave the waiting "Hit" alone.
  r->CancelInvoke("Pulse");
  Frames(10);
  EXPECT_EQ(r->hits, 1);
}

TEST_F(CallsTest, MessagesReachEveryReceiverAndAreIgnoredByOthers) {
  SceneObject* bullet = MakeRecorded("Bullet");
  bullet->AddComponent<Ticker>();  // registers no operations: ignores the message
  SceneObject* trail = MakeRecorded("Trail", bullet);
  // HitBy adds its argument, here 3, and SendMessage stays on the object itself; BroadcastMessage
  // also reaches the child.
  bullet->SendMessage("HitBy", Arg{3});
  EXPECT_EQ(bullet->GetComponent<Recorder>()->hits, 3);
  EXPECT_EQ(trail->GetComponent<Recorder>()->hits, 0);
  bullet->BroadcastMessage("Hit");
  EXPECT_EQ(bullet->GetComponent<Recorder>()->hits, 4);
  EXPECT_EQ(trail->GetComponent<Recorder>()->hits, 1);
  bullet->SendMessage("NoSuchOperation");
  // An inactive object ignores messages, unlike the delayed calls above, which still fire.
  bullet->SetActive(false);
  bullet->SendMessage("Hit");
  EXPECT_EQ(bullet->GetComponent<Recorder>()->hits, 4);
}

TEST_F(CallsTest, AMessageWithTheWrongArgumentTypeIsRefusedWithAWarning) {
  Log::StartCapture();
  SceneObject* o = MakeRecorded("Gun");
  o->SendMessage("HitBy", Arg{std::string_view("three")});
  EXPECT_EQ(o->GetComponent<Recorder>()->hits, 0);
  EXPECT_TRUE(Log::Contains("HitBy"));
}

TEST_F(CallsTest, AMessageCanStartARegisteredSequence) {
  SceneObject* o = MakeRecorded("Gun");
  o->SendMessage("Pulse", Arg{0.1f});
  // No frame has run yet: the sequence goes as far as its first wait within SendMessage.
  EXPECT_EQ(Count("Gun.pulse-begin"), 1);
  Frames(6);
  EXPECT_EQ(Count("Gun.pulse-end"), 1);
}
