/*
 * Checks how animation content is loaded from files: broken clips, templates and controllers must
 * fail with a ContentError that leads to the exact spot, and a sound template must give a working
 * Animation. The paths are relative to the test content root set by the fixture.
 */
#include <functional>

#include "engine/LoadContext.h"
#include "tests/animation/AnimationFixture.h"

using namespace engine;

TEST_F(AnimationTest, BadAnimationContentNamesTheFileAndThePlaceInIt) {
  struct Case {
    const char* file;  // under tests/data/animation
    const char* pointer;
    const char* problem;
    std::function<void()> load;
  };
  // Places are JSON pointers counting from 0, so /tracks/0/keys/1/time is the time of the first
  // track's second key.
  const Case cases[] = {
      {"clips/Bad/KeyOutside.json", "/tracks/0/keys/1/time", "outside the clip",
       [] { AnimationClip::Get("Bad/KeyOutside"); }},
      {"clips/Bad/UnknownProperty.json", "/tracks/0/property", "unknown property \"colour\"",
       [] { AnimationClip::Get("Bad/UnknownProperty"); }},
      {"clips/Bad/EventArg.json", "/events/0/arg", "expected a whole number, a number or a string",
       [] { AnimationClip::Get("Bad/EventArg"); }},
      {"clips/Bad/NoLength.json", "/length", "needs a \"length\"", [] { AnimationClip::Get("Bad/NoLength"); }},
      {"clips/Bad/HugeNumber.json", "/tracks/0/keys/1/value/1", "the number 1e400 is too large",
       [] { AnimationClip::Get("Bad/HugeNumber"); }},
      {"templates/Bad/MissingClip.json", "/components/0/clips/1", "no clip \"Nowhere/Gone\"",
       [] { Content::Template("Bad/MissingClip"); }},
      {"animators/Bad/UnknownState.json", "/transitions/0/to", "no state \"Shrot\"",
       [] { AnimatorController::Get("Bad/UnknownState"); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    try {
      c.load();
      // Does not end the test, so the remaining files are still tried.
      ADD_FAILURE() << "loaded without an error";
    } catch (const ContentError& e) {
      std::string message = e.what();
      // The closing colon pins the whole pointer: an error reported deeper down, such as at
      // /length/0, would not match /length.
      EXPECT_NE(message.find(std::string(ZORVIK_TEST_DATA "/animation/") + c.file + " at " + c.pointer + ":"),
                std::string::npos)
          << message;
      EXPECT_NE(message.find(c.problem), std::string::npos) << message;
    }
  }
}

TEST_F(AnimationTest, AnAnimationFromATemplatePlaysItsDefaultClipAndKnowsItsClipsByName) {
  SceneObject* enemy = World::Instantiate("Enemy");
  auto* a = enemy->GetComponent<Animation>();
  ASSERT_NE(a, nullptr);
  EXPECT_TRUE(a->IsPlaying("Events"));  // played automatically
  EXPECT_FLOAT_EQ(a->ClipLength(), 1);
  EXPECT_FLOAT_EQ(a->ClipLength("Short"), 0.5f);
  ASSERT_TRUE(a->Play("Death"));  // Folder/Slide, played by the name the template gives it
  // The first frame shows the clip's start, so 31 frames reach 30/60 = 0.5 s; Slide moves x from 0
  // to 10 in 1 s, which gives 5.
  Frames(31);
  EXPECT_NEAR(enemy->LocalPosition().x, 5, 1e-3f);
  EXPECT_EQ(&AnimationClip::Get("Folder/Slide"), &a->State("Death")->Clip());  // loaded once
}
