// The desktop loop's parts that need no window: pacing the fixed steps, handing the pointer to the
// steps, the generated stand-in sounds and playing them through the mixer.
#include <SDL.h>

#include <cmath>
#include <numeric>
#include <set>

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

// The pacer carries leftover time from call to call, so this returns the count for each frame: a
// test can check the exact pattern or only the sum.
std::vector<int> Steps(FramePacer& pacer, double frameSeconds, int frames) {
  std::vector<int> out;
  for (int i = 0; i < frames; ++i) out.push_back(pacer.Advance(frameSeconds));
  return out;
}

TEST(FramePacerTest, StepsFollowTheDisplayWithoutSpiralling) {
  FramePacer pacer(kStep, 4);
  // A 60 Hz display with a little jitter steps once every frame.
  for (double jitter : {0.0, 0.0003, -0.0003}) EXPECT_EQ(pacer.Advance(kStep + jitter), 1) << jitter;
  // Each display rate starts from a reset pacer, so time left over from the case before cannot
  // shift its counts.
  pacer.Reset();
  // Eight frames of 1/120 s make 4 steps of 1/60 s. Only the sum is checked, which leaves open
  // which frame of each pair does the stepping.
  auto at120 = Steps(pacer, 1.0 / 120, 8);
  EXPECT_EQ(std::accumulate(at120.begin(), at120.end(), 0), 4) << "120 Hz: a step every other frame";
  pacer.Reset();
  EXPECT_EQ(Steps(pacer, 1.0 / 30, 3), (std::vector<int>{2, 2, 2}));
  pacer.Reset();
  // 144 frames add up to one second; the tolerance of one step allows for a remainder still
  // waiting when the run ends.
  auto at144 = Steps(pacer, 1.0 / 144, 144);
  EXPECT_NEAR(std::accumulate(at144.begin(), at144.end(), 0), 60, 1) << "a second at 144 Hz is 60 steps";

  // A stall of a second runs the most steps allowed and forgets the rest.
  pacer.Reset();
  // One second is worth 60 steps but 4 is the limit given above. The next ordinary frame must then
  // return 1: had the other 56 been kept, it would return 4 again.
  EXPECT_EQ(pacer.Advance(1.0), 4);
  EXPECT_EQ(pacer.Advance(kStep), 1);
}

TEST(PointerQueueTest, AQuickTapStillLastsTwoSteps) {
  // Input is static state shared by the whole process, so whatever an earlier test left held is
  // cleared first.
  Input::ResetStatics();
  PointerQueue q;
  // All five events arrive before any step runs, as when a tap begins and ends within one slow
  // frame.
  q.Push(PointerQueue::Kind::Down, {10, 20});
  q.Push(PointerQueue::Kind::Move, {12, 22});
  q.Push(PointerQueue::Kind::Move, {14, 24});
  q.Push(PointerQueue::Kind::Up);
  q.Push(PointerQueue::Kind::Back);

  // This step takes the press and both moves but stops before the release, because a press and
  // release in one step would hide the held state from the game. The back key was pushed after the
  // release, so it waits too.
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

  // Feeding from an empty queue still matters: it is what ends the release and back edges of the
  // step before.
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
  // The camera sits at z -10, so this local offset puts the list at world z 0, in front of it and
  // centred on the screen.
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
  // Each call delivers one event in one game step. The order matters: the queue first puts the
  // event into Input, then the drag acts on it, then the world steps. The queue is new each time,
  // but the held pointer and the drag carry over between calls.
  auto step = [&](PointerQueue::Kind kind, Vector2 at) {
    PointerQueue q;
    q.Push(kind, at);
    q.FeedStep();
    drag.Step();
    Frames(1);
  };
  step(PointerQueue::Kind::Down, middle);
  // 8 pixels are 8/96 of a unit; if they counted, the position would already have dropped to about
  // 0.979.
  step(PointerQueue::Kind::Move, middle + Vector2{0, 8});
  EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1) << "a few pixels are a tap, not a drag";
  // The distance counts from the press, including the first 8 pixels: 96 pixels are 1 unit of the
  // 4 that overflow, so 1 - 1/4 = 0.75. Counting only the last 88 would give about 0.771 and fail.
  step(PointerQueue::Kind::Move, middle + Vector2{0, 96});  // one unit up: a quarter of the overflow
  EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 0.75f, 1e-4);
  step(PointerQueue::Kind::Up, middle + Vector2{0, 96});

  step(PointerQueue::Kind::Down, {5, 5});  // outside the list
  // This move is 295 pixels, far longer than the drag that worked, so an unchanged position can
  // only be due to where the press landed.
  step(PointerQueue::Kind::Move, {5, 300});
  EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 0.75f, 1e-4);
}

// Every clip the sound managers name: made the same every time, at the set level, and unlike the
// others by its length, brightness or loudness (a player must tell a hit from a shot).
TEST(GeneratedSoundsTest, EveryCatalogueClipHasItsOwnSoundAtTheSetLevel) {
  const int rate = 22050;
  std::vector<std::string> clips;
  for (const char* file : {"/templates/SoundManager.json", "/templates/SoundManager_ComicScene.json"}) {
    const nlohmann::json doc = Content::ReadJsonFile(std::string(ZORVIK_CONTENT_DIR) + file);
    // Relies on each child of the template carrying its clip in its first component.
    for (const auto& child : doc["children"]) clips.push_back(child["components"][0]["clip"].get<std::string>());
  }
  // Without this, an empty list would let every loop below pass without checking anything.
  ASSERT_GT(clips.size(), 60u);
  // Three rough measures of how a clip sounds: its length, its zero crossings per second as
  // brightness, and its loudness in dB relative to full scale.
  struct Look {
    double seconds, crossings, rmsDb;
  };
  std::vector<Look> looks;
  std::set<std::vector<int16_t>> distinct;
  for (const std::string& clip : clips) {
    SCOPED_TRACE(clip);
    std::vector<int16_t> s = GeneratedSounds::Make(clip, rate);
    EXPECT_EQ(s, GeneratedSounds::Make(clip, rate)) << "not the same every time";
    int peak = 0, crossings = 0;
    double sum = 0;
    for (size_t i = 0; i < s.size(); ++i) {
      peak = std::max(peak, std::abs(int(s[i])));
      sum += double(s[i]) * s[i];
      // Zero counts as positive, so touching zero and going back up is no crossing. A plain 440 Hz
      // tone crosses about 880 times a second.
      if (i > 0 && (s[i - 1] < 0) != (s[i] < 0)) ++crossings;
    }
    const double rms = std::sqrt(sum / double(s.size())) / 32767.0, seconds = double(s.size()) / rate;
    EXPECT_LE(peak, int(GeneratedSounds::kPeak * 32767) + 1) << "louder than the set peak";
    // Music is levelled by its RMS and effects by their peak, so music has only the upper peak
    // limit above, while an effect must land within a couple of sample values of the set peak.
    if (GeneratedSounds::IsMusic(clip)) {
      EXPECT_GE(seconds, 4.0) << "a loop, not a blip";
      EXPECT_NEAR(rms, GeneratedSounds::kMusicRms, 0.01) << "music off its set level";
    } else {
      EXPECT_GE(peak, int(GeneratedSounds::kPeak * 32767) - 2) << "an effect below the set peak";
      EXPECT_LE(seconds, 2.5) << "an effect, not a tune";
    }
    looks.push_back({seconds, crossings / seconds, 20 * std::log10(rms)});
    distinct.insert(s);
  }
  // Equal names give equal samples, so a clip listed twice in the templates fails here as well.
  EXPECT_EQ(distinct.size(), clips.size());
  for (size_t a = 0; a < looks.size(); ++a)
    for (size_t b = a + 1; b < looks.size(); ++b) {
      const Look &x = looks[a], &y = looks[b];
      // Within 10% of the larger value counts as the same: 0.50 s and 0.54 s match, 0.50 s and
      // 0.60 s do not. A pair fails only when all three measures match, so one clear difference is
      // enough.
      const bool sameLength = std::fabs(x.seconds - y.seconds) < 0.1 * std::max(x.seconds, y.seconds);
      const bool sameBrightness = std::fabs(x.crossings - y.crossings) < 0.1 * std::max(x.crossings, y.crossings);
      const bool sameLoudness = std::fabs(x.rmsDb - y.rmsDb) < 1.0;
      EXPECT_FALSE(sameLength && sameBrightness && sameLoudness) << clips[a] << " and " << clips[b] << " sound alike: " << x.seconds << " s, "
                                                     << x.crossings << " crossings/s, " << x.rmsDb << " dB";
    }
}

class MixerAudioTest : public AppFixture {};

TEST_F(MixerAudioTest, SourcesPlayAndStopThroughTheMixer) {
  // Must come before Open, since SDL picks its driver when the audio starts.
  SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);  // a device that plays to nowhere, on any machine
  MixerAudio audio;
  std::string error;
  ASSERT_TRUE(audio.Open(Content::Root(), 0.25f, error)) << error;
  AudioBackend::Set(&audio);
  SceneObject* o = World::CreateObject("Speaker");
  auto* music = o->AddComponent<AudioSource>();
  music->clip = "GameplayMusic";
  music->loop = true;
  // Both sources sit on one object, so the checks below show that playing and stopping go by
  // source, not by object.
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
  // The music is still looping when its object goes, so the update that follows runs with a source
  // destroyed in mid-play.
  World::DestroyNow(o);
  audio.Update();
  // The backend points at a local variable, so it is cleared before the mixer closes and goes out
  // of scope.
  AudioBackend::Set(nullptr);
  audio.Close();
}

}  // namespace
