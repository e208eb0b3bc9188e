// What a player hears over a scripted minute of play, recorded by SDL's disk audio driver: the
// music sits near -20 dBFS RMS, the effects stand clearly above it, and nothing clips.
#include <SDL.h>
#include <SDL_mixer.h>

#include <atomic>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <thread>

#include "AppFixture.h"
#include "app/AppConfig.h"
#include "app/MixerAudio.h"
#include "engine/audio/AudioSource.h"
#include "engine/camera/Camera.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "game/audio_text/SoundManager.h"

using namespace engine;

namespace {

constexpr int kRate = 44100;
constexpr int kSamplesPerFrame = kRate / 60;

// Keeps the mixer and the game in step: the mixer is held (its device locked, so it mixes nothing)
// except while the game waits for it to reach the frame just stepped. The disk device sleeps 1 ms a
// buffer, so even a game thread that loses the processor while the mixer runs lets it get only a
// few buffers ahead. The mixer's own lock is the only one: nothing waits inside its callback.
struct Lockstep {
  std::atomic<long> samples{0};
  long origin = 0;  // samples mixed before the first frame (while the scene loaded)
  bool holding = false;
  SDL_AudioDeviceID device = 0;

  // The mixer opens its device by id, never the legacy device 1 that SDL_LockAudio locks: find the
  // one that plays (the only one this program opens).
  bool FindDevice() {
    for (SDL_AudioDeviceID id = 2; id < 64 && !device; ++id)
      if (SDL_GetAudioDeviceStatus(id) == SDL_AUDIO_PLAYING) device = id;
    return device != 0;
  }
  void Hold(bool hold) {
    if (hold == holding) return;
    if (hold) SDL_LockAudioDevice(device);
    else SDL_UnlockAudioDevice(device);
    holding = hold;
  }
  // After game frame `frames`: the mix reaches that time, then waits for the next frame.
  void Follow(long frames) {
    const long due = origin + frames * kSamplesPerFrame;
    while (samples < due) {
      Hold(false);
      std::this_thread::yield();
    }
    Hold(true);
  }
};

void CountMixed(void* user, Uint8*, int bytes) { static_cast<Lockstep*>(user)->samples += bytes / 4; }  // 16-bit stereo

class AudioLevelTest : public AppFixture {
 protected:
  // The recording as mono levels from 0 to 1 (the louder channel).
  static std::vector<float> Recording(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), {});
    std::vector<float> out(bytes.size() / 4);
    for (size_t i = 0; i < out.size(); ++i) {
      int16_t l, r;
      std::memcpy(&l, &bytes[i * 4], 2);
      std::memcpy(&r, &bytes[i * 4 + 2], 2);
      out[i] = std::max(std::abs(l / 32768.0f), std::abs(r / 32768.0f));
    }
    return out;
  }
  static double Db(double v) { return 20 * std::log10(std::max(v, 1e-9)); }
};

TEST_F(AudioLevelTest, AScriptedMinuteHasMusicNearMinusTwentyAndEffectsClearlyAboveIt) {
  const std::string file = Program::File("disk-audio.raw");
  SDL_setenv("SDL_AUDIODRIVER", "disk", 1);
  SDL_setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
  SDL_setenv("SDL_DISKAUDIODELAY", "1", 1);
  const AppConfig config = AppConfig::Load(Content::Root());
  MixerAudio audio;
  std::string error;
  ASSERT_TRUE(audio.Open(Content::Root(), config.masterVolume, error)) << error;
  Lockstep step;
  ASSERT_TRUE(step.FindDevice()) << "no playing audio device";
  Mix_SetPostMix(CountMixed, &step);
  step.Hold(true);
  AudioBackend::Set(&audio);

  // The first 20 s with the effects switched off on the settings screen (music only), then 40 s of
  // both: the start tap, then flying with the finger down, shooting whatever comes.
  SoundManager::soundOn = 0;
  Screen::width = 540;
  Screen::height = 960;
  ASSERT_TRUE(Scenes::LoadImmediately("Woods"));
  const long musicOnly = 20 * 60, total = 60 * 60;
  step.origin = step.samples;
  for (long f = 0; f < total; ++f) {
    if (f == musicOnly) SoundManager::soundOn = 1;
    Input::BeginFrame();
    if (f == 90) {  // the start tap, once the start circle has come up
      const SceneObject* circle = World::Find("StartCircleHolder");
      ASSERT_TRUE(circle && Camera::DrawnBy(*circle));
      Input::SetPointerDown(Camera::DrawnBy(*circle)->WorldToScreenPoint(circle->Position()).xy());
    }
    if (f == 91) Input::SetPointerUp();
    if (f == musicOnly + 2) Input::SetPointerDown({270, 300});
    if (f > musicOnly + 2) Input::SetPointerPosition({270 + 150 * std::sin(float(f) * 0.01f), 300});
    World::Step(1.0f / 60.0f);
    audio.Update();
    step.Follow(f + 1);
  }
  step.Hold(false);
  AudioBackend::Set(nullptr);
  audio.Close();
  Mix_SetPostMix(nullptr, nullptr);
  SoundManager::soundOn = 1;

  std::vector<float> s = Recording(file);
  ASSERT_GE(s.size(), size_t(step.origin));
  s.erase(s.begin(), s.begin() + step.origin);
  ASSERT_GE(s.size(), size_t(55 * kRate)) << "the recording is short";
  // Music: RMS over the seconds of the music-only part where it plays (it starts when the plane
  // has rolled out of the hangar, some seconds after the tap).
  double sum = 0;
  size_t counted = 0;
  const size_t to = size_t(musicOnly) * kSamplesPerFrame;
  for (size_t second = 0; (second + 1) * kRate <= to; ++second) {
    double part = 0;
    for (size_t i = second * kRate; i < (second + 1) * kRate; ++i) part += double(s[i]) * s[i];
    if (Db(std::sqrt(part / kRate)) < -60) continue;  // not started yet
    sum += part;
    counted += kRate;
  }
  ASSERT_GE(counted, size_t(5 * kRate)) << "the music played for less than 5 s of the first 20";
  const double musicDb = Db(std::sqrt(sum / double(counted)));
  EXPECT_GT(musicDb, -23) << "the music is too quiet";
  EXPECT_LT(musicDb, -17) << "the music is too loud";
  // Effects: the loudest 50 ms windows of the mixed part stand well above the music.
  std::vector<float> peaks;
  const size_t window = kRate / 20;
  for (size_t i = to; i + window <= s.size(); i += window)
    peaks.push_back(*std::max_element(s.begin() + long(i), s.begin() + long(i + window)));
  std::sort(peaks.begin(), peaks.end());
  ASSERT_FALSE(peaks.empty());
  const double loud = Db(peaks[peaks.size() * 9 / 10]);
  EXPECT_GT(loud, musicDb + 12) << "effects barely above the music";
  const size_t clipped = size_t(std::count_if(s.begin(), s.end(), [](float v) { return v >= 0.999f; }));
  EXPECT_LT(clipped, s.size() / 1000) << "the mix clips";
  RecordProperty("musicRmsDb", std::to_string(musicDb));
  RecordProperty("effectPeakDb", std::to_string(loud));
  std::printf("music %.1f dBFS RMS, effects' 90th-percentile peak %.1f dBFS, %zu clipped samples\n", musicDb, loud,
              clipped);
}

}  // namespace
