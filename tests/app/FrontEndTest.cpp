// The desktop loop's parts that need no window: pacing the fixed steps, handing the pointer to the
// steps, the generated stand-in sounds and playing them through the mixer.
#include <SDL.h>

#include <numeric>

#include "engine/ComponentTypes.h"
#include "AppFixture.h"
#include "app/FramePacer.h"
#include "app/GeneratedSounds.h"
#include "app/MixerAudio.h"
#include "app/PointerQueue.h"
#include "app/ScrollDrag.h"
#include "engine/audio/AudioSource.h"
#include "engine/camera/Camera.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

using namespace engine;

namespace {

constexpr double kStep = 1.0 / 60.0;

std::vector<int> Steps(FramePacer& pacer, double frameSeconds, int frames) {
  std::vector<int> out;
  for (int i = 0; i < frames; ++i) out.push_back(pacer.Advance(frameSeconds));
  return out;
}

TEST(FramePacerTest, StepsFollowTheDisplayWithoutSpiralling) {
  FramePacer pacer(kStep, 4);
  // A 60 Hz display with a little jitter steps once every frame.
  for (double jitter : {0.0, 0.0003, -0.0003}) EXPECT_EQ(pacer.Advance(kStep + jitter), 1) << jitter;
  pacer.Reset();
  auto at120 = Steps(pacer, 1.0 / 120, 8);
  EXPECT_EQ(std::accumulate(at120.begin(), at120.end(), 0), 4) << "120 Hz: a step every other frame";
  pacer.Reset();
  EXPECT_EQ(Steps(pacer, 1.0 / 30, 3), (std::vector<int>{2, 2, 2}));
  pacer.Reset();
  auto at144 = Steps(pacer, 1.0 / 144, 144);
  EXPECT_NEAR(std::accumulate(at144.begin(), at144.end(), 0), 60, 1) << "a second at 144 Hz is 60 steps";

  // A stall of a second runs the most steps allowed and forgets the rest.
  pacer.Reset();
  EXPECT_EQ(pacer.Advance(1.0), 4);
  EXPECT_EQ(pacer.Advance(kStep), 1);
}

TEST(PointerQueueTest, AQuickTapStillLastsTwoSteps) {
  Input::ResetStatics();
  PointerQueue q;
  q.Push(PointerQueue::Kind::Down, {10, 20});
  q.Push(PointerQueue::Kind::Move, {12, 22});
  q.Push(PointerQueue::Kind::Move, {14, 24});
  q.Push(PointerQueue::Kind::Up);
  q.Push(PointerQueue::Kind::Back);

  q.FeedStep();
  EXPECT_TRUE(Input::PointerDown());
  EXPECT_TRUE(Input::PointerHeld());
  EXPECT_FALSE(Input::PointerUp());
  EXPECT_EQ(Input::PointerPosition(), Vector3(14, 24, 0)) << "moves before the release apply at once";
  EXPECT_FALSE(Input::BackReleased());

  q.FeedStep();
  EXPECT_FALSE(Input::PointerDown());
  EXPECT_TRUE(Input::PointerUp());
  EXPECT_TRUE(Input::BackReleased());
  EXPECT_TRUE(q.Empty());

  q.FeedStep();
  EXPECT_FALSE(Input::PointerUp()) << "an edge holds for one step";
  EXPECT_FALSE(Input::BackReleased());
}

class ScrollDragTest : public AppFixture {};

TEST_F(ScrollDragTest, DraggingSlidesTheContentWithThePointer) {
  // An interface camera 10 units high over the 960-pixel screen: 96 pixels a unit.
  SceneObject* gui = World::CreateObject("GUICamera");
  gui->SetPosition({0, 0, -10});
  gui->AddComponent<Camera>()->orthographicSize = 5;
  SceneObject* view = World::CreateObject("List", gui);
  view->SetLocalPosition({0, 0, 10});
  view->AddComponent<RectTransform>()->size = {4, 4};
  SceneObject* content = World::CreateObject("Rows", view);
  content->AddComponent<RectTransform>()->size = {4, 8};  // 4 units more than the view shows
  auto* scroll = view->AddComponent<ScrollRect>();
  scroll->content = content->GetComponent<RectTransform>();
  Frames(1);
  ASSERT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1);

  ScrollDrag drag;
  const Vector2 middle{Screen::width / 2.0f, Screen::height / 2.0f};
  auto step = [&](PointerQueue::Kind kind, Vector2 at) {
    PointerQueue q;
    q.Push(kind, at);
    q.FeedStep();
    drag.Step();
    Frames(1);
  };
  step(PointerQueue::Kind::Down, middle);
  step(PointerQueue::Kind::Move, middle + Vector2{0, 8});
  EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1) << "a few pixels are a tap, not a drag";
  step(PointerQueue::Kind::Move, middle + Vector2{0, 96});  // one unit up: a quarter of the overflow
  EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 0.75f, 1e-4);
  step(PointerQueue::Kind::Up, middle + Vector2{0, 96});

  step(PointerQueue::Kind::Down, {5, 5});  // outside the list
  step(PointerQueue::Kind::Move, {5, 300});
  EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 0.75f, 1e-4);
}

TEST(GeneratedSoundsTest, EachClipHasItsOwnQuietSound) {
  const int rate = 22050;
  std::vector<std::string> clips = {"buttonClick", "PlaneExplosion", "StarCollect", "Laser", "GameplayMusic",
                                    "MenuMusic"};
  std::set<std::vector<int16_t>> distinct;
  for (const std::string& clip : clips) {
    std::vector<int16_t> s = GeneratedSounds::Make(clip, rate);
    EXPECT_EQ(s, GeneratedSounds::Make(clip, rate)) << clip << " is not the same every time";
    int peak = 0;
    for (int16_t v : s) peak = std::max(peak, std::abs(int(v)));
    EXPECT_GT(peak, 1000) << clip << " is silent";
    EXPECT_LE(peak, int(GeneratedSounds::kPeak * 32767) + 1) << clip << " is loud";
    double seconds = double(s.size()) / rate;
    if (GeneratedSounds::IsMusic(clip)) EXPECT_GE(seconds, 2.0) << clip << ": a loop, not a blip";
    else EXPECT_LE(seconds, 0.5) << clip;
    distinct.insert(s);
  }
  EXPECT_EQ(distinct.size(), clips.size());
}

class MixerAudioTest : public AppFixture {};

TEST_F(MixerAudioTest, SourcesPlayAndStopThroughTheMixer) {
  SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);  // a device that plays to nowhere, on any machine
  MixerAudio audio;
  std::string error;
  ASSERT_TRUE(audio.Open(Content::Root(), 0.25f, error)) << error;
  AudioBackend::Set(&audio);
  SceneObject* o = World::CreateObject("Speaker");
  auto* music = o->AddComponent<AudioSource>();
  music->clip = "GameplayMusic";
  music->loop = true;
  auto* blip = o->AddComponent<AudioSource>();
  blip->clip = "buttonClick";

  music->Play();
  blip->Play();
  EXPECT_TRUE(music->IsPlaying());
  EXPECT_TRUE(blip->IsPlaying());
  EXPECT_EQ(audio.ClipsLoaded(), 2);
  music->Stop();
  EXPECT_FALSE(music->IsPlaying());
  EXPECT_TRUE(blip->IsPlaying()) << "stopping one source leaves the others";
  music->Play();
  music->Play();  // playing again restarts it on one channel
  EXPECT_EQ(audio.ClipsLoaded(), 2) << "clips are made once";
  World::DestroyNow(o);
  audio.Update();
  AudioBackend::Set(nullptr);
  audio.Close();
}

}  // namespace
