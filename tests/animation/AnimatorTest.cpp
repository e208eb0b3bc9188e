#include "engine/ComponentTypes.h"
#include "tests/animation/AnimationFixture.h"

using namespace engine;

// Screen: Closed (default) ⇄ Open on the bool "IsOpen"; the trigger "Poke" goes to Bump from any
// state; Bump (a 0.5 s clip) goes on to Open when it ends.
class AnimatorTest : public AnimationTest {
 protected:
  Animator* MakeScreen() {
    SceneObject* o = World::CreateObject("Screen");
    o->SetActive(false);
    auto* a = o->AddComponent<Animator>();
    a->controller = &AnimatorController::Get("Screen");
    o->SetActive(true);
    return a;
  }
};

TEST_F(AnimatorTest, BoolsTriggersAndClipEndsMoveBetweenStates) {
  Animator* a = MakeScreen();
  EXPECT_TRUE(a->IsInState("Closed"));
  EXPECT_FALSE(a->GetBool("IsOpen"));

  a->SetBool("IsOpen", true);
  Frames(1);
  EXPECT_TRUE(a->IsInState("Open"));

  a->SetTrigger("Poke");
  Frames(1);
  EXPECT_TRUE(a->IsInState("Bump"));
  Frames(2);
  EXPECT_TRUE(a->IsInState("Bump"));  // the trigger was used up
  Frames(30);                          // Bump's clip ends
  EXPECT_TRUE(a->IsInState("Open"));

  a->SetBool("IsOpen", false);
  Frames(1);
  EXPECT_TRUE(a->IsInState("Closed"));
}

TEST_F(AnimatorTest, PlayEntersAStateAndATriggerWaitsUntilUsedOrReset) {
  Animator* a = MakeScreen();
  a->SetBool("IsOpen", true);
  a->Object()->SendMessage("Play", std::string_view("Bump"));
  EXPECT_TRUE(a->IsInState("Bump"));
  Frames(10);
  float t = a->CurrentState()->Time();
  EXPECT_GT(t, 0);
  a->Play("Bump");  // already playing: goes on
  EXPECT_FLOAT_EQ(a->CurrentState()->Time(), t);

  a->SetTrigger("Poke");
  a->ResetTrigger("Poke");
  Frames(1);
  EXPECT_GT(a->CurrentState()->Time(), t);  // not restarted by the reset trigger

  Log::StartCapture();
  a->SetTrigger("Pokee");
  EXPECT_TRUE(Log::Contains("no trigger \"Pokee\""));
  a->Object()->SetActive(false);
  a->Object()->SetActive(true);  // enabled again: starts over
  EXPECT_TRUE(a->IsInState("Closed"));
}
