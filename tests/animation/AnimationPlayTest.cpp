#include "engine/ComponentTypes.h"
#include "tests/animation/AnimationFixture.h"

using namespace engine;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// Events at 0.25 "a", 0.5 "b" and 1.0 "end" of a 1 s clip.
struct EventCase {
  const char* what;
  float speed;
  float startNormalized;
  std::vector<std::string> expected;
};

TEST_F(AnimationTest, EachEventFiresOnceWhenItsTimeIsCrossedInEitherDirection) {
  const EventCase cases[] = {
      // Frame k shows time (k - 1) / 60 × speed: 0.25 s is reached at frame 16.
      {"forward", 1, 0, {"a@16", "b@31", "end@61"}},
      // Playing backwards from the end: the starting time counts, then 0.5 s and 0.75 s back.
      {"backward", -1, 1, {"end@1", "b@31", "a@46"}},
      // Twice as fast, 0.25 falls between frames 8 and 9: it fires in the frame that passes it.
      {"double speed", 2, 0, {"a@9", "b@16", "end@31"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    World::Reset();
    fired.clear();
    Animation* a = Animated({"Events"});
    a->DefaultState()->SetSpeed(c.speed);
    a->DefaultState()->SetNormalizedTime(c.startNormalized);
    ASSERT_TRUE(a->Play());
    Frames(120);
    EXPECT_THAT(fired, ElementsAreArray(c.expected));
    EXPECT_FALSE(a->IsPlaying());
  }
}

TEST_F(AnimationTest, ALongFrameFiresEveryEventItCrossesAcrossLoops) {
  Animation* a = Animated({"LoopEvents"});  // 0.1 s loop, events at 0.02 "x" and 0.07 "y"
  a->Play();
  Frames(1);
  World::Step(0.25f);  // two and a half passes
  EXPECT_THAT(fired, ElementsAre("x@2", "y@2", "x@2", "y@2", "x@2"));
  EXPECT_NEAR(a->DefaultState()->NormalizedTime(), 0.5f, 1e-3f);
  EXPECT_TRUE(a->IsPlaying());
}

TEST_F(AnimationTest, AnEventHandlerThatStopsThePlayEndsItsFrame) {
  Animation* a = Animated({"LoopEvents"});
  a->Play();
  Frames(1);
  // The first "x" stops the clip: nothing after it in that long frame may fire.
  struct Stopper : Component {
    static void Describe(ClassBuilder<Stopper>& c) { c.Op("Tag", &Stopper::Tag); }
    void Tag(std::string_view) { Object()->GetComponent<Animation>()->Stop(); }
  };
  ComponentTypes::Register<Stopper>("Stopper");
  a->Object()->AddComponent<Stopper>();
  World::Step(0.25f);
  EXPECT_THAT(fired, ElementsAre("x@2"));
  EXPECT_FALSE(a->IsPlaying());
}

TEST_F(AnimationTest, AQueuedClipStartsInTheFrameThePlayingOneEnds) {
  Animation* a = Animated({"Short", "Next"});  // 0.5 s moving x to 5; then 1 s moving y, event at 0
  a->Play("Short");
  ASSERT_TRUE(a->PlayQueued("Next"));
  Frames(30);
  EXPECT_TRUE(a->IsPlaying("Short"));
  EXPECT_TRUE(fired.empty());
  Frames(1);  // frame 31: Short reaches 0.5 s
  EXPECT_TRUE(a->IsPlaying("Next"));
  EXPECT_THAT(fired, ElementsAre("next-start@31"));
  EXPECT_FLOAT_EQ(a->Object()->LocalPosition().x, 5);  // Short's last pose stays
  Frames(60);
  EXPECT_FALSE(a->IsPlaying());
  EXPECT_FLOAT_EQ(a->Object()->LocalPosition().y, 1);
}

TEST_F(AnimationTest, WrapModesDecideWhatHappensAtTheEnd) {
  struct Case {
    AnimationClip::WrapMode wrap;
    float x;
    bool playing;
    float normalized;
  };
  // Slide moves x from 0 to 10 over 1 s; 76 frames reach 1.25 s.
  const Case cases[] = {
      {AnimationClip::WrapMode::Loop, 2.5f, true, 0.25f},
      {AnimationClip::WrapMode::ClampForever, 10, true, 1},
      {AnimationClip::WrapMode::Once, 10, false, 0},  // rewound, last pose kept
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(int(c.wrap));
    World::Reset();
    Animation* a = Animated({"Folder/Slide"});
    a->DefaultState()->SetWrap(c.wrap);
    a->Play();
    Frames(76);
    EXPECT_NEAR(a->Object()->LocalPosition().x, c.x, 1e-3f);
    EXPECT_EQ(a->IsPlaying(), c.playing);
    EXPECT_NEAR(a->DefaultState()->NormalizedTime(), c.normalized, 1e-3f);
  }
}

TEST_F(AnimationTest, APausedTimeScaleHoldsAnimationsExceptThoseOnRealTime) {
  Animation* scaled = Animated({"Events"}, "Scaled");
  Animation* real = Animated({"Events"}, "Real");
  real->unscaledTime = true;
  SceneObject* menu = World::CreateObject("Menu");
  menu->SetActive(false);
  auto* animator = menu->AddComponent<Animator>();
  animator->controller = &AnimatorController::Get("Screen");
  animator->unscaledTime = true;
  scaled->Play();
  real->Play();
  Frames(31);  // both at 0.5 s
  Time::timeScale = 0;
  menu->SetActive(true);  // the pause menu opens: its default state, a 0.5 s clip, starts
  Frames(60);
  EXPECT_FLOAT_EQ(scaled->DefaultState()->Time(), 0.5f);
  EXPECT_FLOAT_EQ(scaled->Object()->LocalPosition().x, 0.5f);
  EXPECT_THAT(fired, ElementsAre("a@16", "a@16", "b@31", "b@31", "end@61"));  // "end" only on real time
  EXPECT_FALSE(real->IsPlaying());
  EXPECT_NEAR(animator->CurrentState()->NormalizedTime(), 1, 1e-3f);
  Time::timeScale = 1;
  Frames(30);
  EXPECT_EQ(fired.back(), "end@121");
}

TEST_F(AnimationTest, TracksDriveChildrenFlagsAndColours) {
  Animation* a = Animated({"Tracks"});
  SceneObject* body = World::CreateObject("Body", a->Object());
  body->SetLocalScale({1, 1, 7});
  Tint* tint = body->AddComponent<Tint>();
  SceneObject* flash = World::CreateObject("Flash", body);
  Log::StartCapture();
  a->Play();
  EXPECT_TRUE(Log::Contains("no child \"Missing\""));  // that track is skipped, the others play
  Frames(16);                                          // 0.25 s
  EXPECT_NEAR(a->Object()->LocalEulerAngles().z, 22.5f, 1e-3f);
  EXPECT_NEAR(body->LocalScale().x, 1.5f, 1e-4f);
  EXPECT_FLOAT_EQ(body->LocalScale().z, 7);  // a two-value scale leaves z alone
  EXPECT_NEAR(tint->color.a, 0.75f, 1e-4f);
  EXPECT_FLOAT_EQ(tint->color.r, 1);
  EXPECT_FALSE(flash->ActiveSelf());
  Frames(14);
  EXPECT_FALSE(flash->ActiveSelf());  // a flag holds until its next key
  Frames(1);                          // 0.5 s
  EXPECT_TRUE(flash->ActiveSelf());
}

TEST_F(AnimationTest, PlayGoesOnWhenTheClipIsAlreadyPlayingAndStopRewinds) {
  Animation* a = Animated({"Folder/Slide", "Short"});
  for (int i = 0; i < 31; ++i) {
    a->Play();  // once a frame, as the blades do
    Frames(1);
  }
  EXPECT_NEAR(a->DefaultState()->Time(), 0.5f, 1e-4f);
  a->Play("Short");  // another clip: the first stops and rewinds
  EXPECT_EQ(a->DefaultState()->Time(), 0);
  a->Stop();
  EXPECT_FALSE(a->IsPlaying());
  a->Object()->SetActive(false);
  EXPECT_FALSE(a->Play());  // an inactive object plays nothing
}

TEST_F(AnimationTest, CalledByNameItPlaysTheDefaultOrANamedClip) {
  Animation* a = Animated({"Folder/Slide", "Short"});
  a->Object()->SendMessage("Play");
  EXPECT_TRUE(a->IsPlaying("Slide"));
  a->Object()->SendMessage("Play", std::string_view("Short"));
  EXPECT_TRUE(a->IsPlaying("Short"));
  a->Object()->SendMessage("Stop");
  EXPECT_FALSE(a->IsPlaying());
}
