#pragma once
// The desktop's audio: plays the engine's audio sources through SDL2_mixer. A clip is the file
// content/audio/<clip>.wav (or .ogg) when there is one, else a generated stand-in (GeneratedSounds).
#include <SDL_mixer.h>

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Handle.h"
#include "engine/audio/AudioSource.h"

class MixerAudio : public engine::AudioBackend {
 public:
  ~MixerAudio() override;
  // Opens the sound device. False, with the reason, when there is none: the game then runs silent.
  bool Open(const std::string& contentRoot, float masterVolume, std::string& error);
  void Close();

  void Play(engine::AudioSource& s) override;
  void Stop(engine::AudioSource& s) override;
  bool IsPlaying(const engine::AudioSource& s) override;
  void Removed(engine::AudioSource& s) override;

  void Update();             // once a frame: volumes follow their sources
  void Pause(bool paused);   // the app went to the background or came back
  int ClipsLoaded() const { return int(clips_.size()); }

 private:
  static constexpr int kChannels = 32;
  Mix_Chunk* Clip(const std::string& name);
  int ChannelOf(const engine::AudioSource& s) const;  // -1 when it has none
  int Volume(const engine::AudioSource& s) const;

  bool open_ = false;
  std::string audioDir_;
  float master_ = 1;
  std::unordered_map<std::string, Mix_Chunk*> clips_;
  std::vector<engine::Ref<engine::AudioSource>> owners_;  // per mixer channel
};
