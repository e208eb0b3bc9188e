#pragma once
// A sound source: a clip by name, volume, loop. The front end's audio backend plays it; the game's
// is-playing is always the model's (a clip "plays" for clipLength of the app's time, a loop until
// stopped), with or without a backend, so play goes the same way with or without a sound device.
// Every play and stop is recorded.
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/ClassBuilderFwd.h"

namespace engine {

class AudioSource : public Component {
 public:
  std::string clip;        // clip name; a file content/audio/<clip>.(wav|ogg) is used when present
  float volume = 1;        // 0 to 1
  bool loop = false;
  bool playOnCreate = false;
  float clipLength = 1;    // seconds: how long IsPlaying() holds after Play()

  static void Describe(ClassBuilder<AudioSource>& c);

  void OnCreate() override;
  void OnDestroy() override;
  void Play();
  void Stop();
  bool IsPlaying() const;

  // What happened, for tests: one entry per Play or Stop (the latest few thousand).
  struct Event {
    enum Kind { Played, Stopped } kind;
    std::string clip;
    float volume;
    double at;  // real time
  };
  static std::vector<Event>& Events();
  static inline bool recordEvents = true;  // benchmarks switch it off: a record copies the clip name

 private:
  bool playing_ = false;
  double startedAt_ = 0;
};

// The front end's audio: it is told of every play, stop and volume change, and answers is-playing.
class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  virtual void Play(AudioSource& s) = 0;
  virtual void Stop(AudioSource& s) = 0;
  virtual bool IsPlaying(const AudioSource& s) = 0;  // the device's view, for the front end's own use
  virtual void Removed(AudioSource& s) = 0;
  // Volume is read by the backend every frame, so changing AudioSource::volume needs no call.
  static void Set(AudioBackend* backend);  // null: the headless backend
  static AudioBackend* Current();
};

}  // namespace engine
