#include "engine/audio/AudioSource.h"

#include "engine/ComponentTypes.h"

#include "engine/Time.h"

namespace engine {
namespace {
AudioBackend* backend = nullptr;
}

void AudioBackend::Set(AudioBackend* b) { backend = b; }
AudioBackend* AudioBackend::Current() { return backend; }

std::vector<AudioSource::Event>& AudioSource::Events() {
  static std::vector<Event> events;
  return events;
}

// Keeps the record bounded in long runs: the older half goes when it is full.
static void Record(AudioSource::Event e) {
  if (!AudioSource::recordEvents) return;
  constexpr size_t kKeep = 4096;
  auto& events = AudioSource::Events();
  if (events.size() >= kKeep) events.erase(events.begin(), events.begin() + kKeep / 2);
  events.push_back(std::move(e));
}

void AudioSource::Describe(ClassBuilder<AudioSource>& c) {
  c.Field("clip", &AudioSource::clip);
  c.Field("volume", &AudioSource::volume);
  c.Field("loop", &AudioSource::loop);
  c.Field("playOnCreate", &AudioSource::playOnCreate);
  c.Field("clipLength", &AudioSource::clipLength);
  c.Op("Play", &AudioSource::Play);
  c.Op("Stop", &AudioSource::Stop);
}

void AudioSource::OnCreate() {
  if (playOnCreate) Play();
}

void AudioSource::OnDestroy() {
  if (backend) backend->Removed(*this);
}

void AudioSource::Play() {
  playing_ = true;
  startedAt_ = Time::unscaledTime;
  Record({Event::Played, clip, volume, Time::unscaledTime});
  if (backend) backend->Play(*this);
}

void AudioSource::Stop() {
  playing_ = false;
  Record({Event::Stopped, clip, volume, Time::unscaledTime});
  if (backend) backend->Stop(*this);
}

// The game's answer never asks the mixer: its channels run on real time, and a game that replays
// the same input must take the same turns with or without a sound device.
bool AudioSource::IsPlaying() const {
  if (!playing_) return false;
  return loop || Time::unscaledTime - startedAt_ < clipLength;
}

}  // namespace engine
