/*
 * Plays each audio source on a mixer channel of its own and remembers in owners_ which source
 * holds which channel. Open must succeed before Play does anything; Play fetches the sound through
 * Clip, which loads or generates it once and caches it. Update, run every frame, frees the
 * channels whose sound has ended and passes volume changes on. Close releases the cached sounds
 * and the device, and the destructor calls it too.
 */
#include "app/MixerAudio.h"

#include <SDL.h>

#include <cstring>
#include <filesystem>

#include "app/GeneratedSounds.h"
#include "engine/Log.h"
#include "engine/Math.h"

using namespace engine;

namespace {
// A mono 16-bit WAV in memory, so that the mixer converts it to the device's format itself.
std::vector<uint8_t> Wav(const std::vector<int16_t>& samples, int rate) {
  // A 44-byte header, then two bytes per sample: 3 samples give 50 bytes, with 42 in the RIFF size
  // field and 6 in the data size field.
  std::vector<uint8_t> w(44 + samples.size() * 2);
  auto put32 = [&](size_t at, uint32_t v) {
    // Written byte by byte, lowest first, as WAV wants it whatever the machine's own byte order.
    for (int i = 0; i < 4; ++i) w[at + i] = uint8_t(v >> (8 * i));
  };
  auto put16 = [&](size_t at, uint16_t v) {
    w[at] = uint8_t(v);
    w[at + 1] = uint8_t(v >> 8);
  };
  std::memcpy(&w[0], "RIFF", 4);
  put32(4, uint32_t(w.size() - 8));
  std::memcpy(&w[8], "WAVEfmt ", 8);
  put32(16, 16);
  put16(20, 1);  // PCM
  put16(22, 1);  // mono
  put32(24, uint32_t(rate));
  put32(28, uint32_t(rate * 2));
  put16(32, 2);
  put16(34, 16);
  std::memcpy(&w[36], "data", 4);
  put32(40, uint32_t(samples.size() * 2));
  for (size_t i = 0; i < samples.size(); ++i) put16(44 + 2 * i, uint16_t(samples[i]));
  return w;
}
}  // namespace

MixerAudio::~MixerAudio() { Close(); }

namespace {
// Asking a machine without any sound device makes the sound libraries print a page of errors.
bool MaybeHasSound() {
  std::error_code ec;
  // A driver chosen through the environment counts as sound, even without a device folder. The
  // error code overload keeps a failed lookup from throwing.
  if (SDL_getenv("SDL_AUDIODRIVER") || std::filesystem::exists("/dev/snd", ec)) return true;
  const char* run = SDL_getenv("XDG_RUNTIME_DIR");
  if (!run) return false;
  std::string dir = run;
  return std::filesystem::exists(dir + "/pulse/native", ec) || std::filesystem::exists(dir + "/pipewire-0", ec);
}
}  // namespace

bool MixerAudio::Open(const std::string& contentRoot, float masterVolume, std::string& error) {
  if (!MaybeHasSound()) {
    error = "no sound device";
    return false;
  }
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    error = std::string("no audio: ") + SDL_GetError();
    return false;
  }
  Mix_Init(MIX_INIT_OGG);
  // On failure the steps already taken are undone, because Close does nothing while open_ is
  // false.
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    error = std::string("no audio device: ") + Mix_GetError();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  Mix_AllocateChannels(kChannels);
  // One entry per mixer channel, so a channel number is also an index into owners_.
  owners_.assign(kChannels, nullptr);
  audioDir_ = contentRoot + "/audio/";
  master_ = masterVolume;
  open_ = true;
  return true;
}

void MixerAudio::Close() {
  if (!open_) return;
  // Channels are halted first, so that no sound is still playing from a chunk about to be freed.
  Mix_HaltChannel(-1);
  for (auto& [name, chunk] : clips_) Mix_FreeChunk(chunk);
  clips_.clear();
  owners_.clear();
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  open_ = false;
}

Mix_Chunk* MixerAudio::Clip(const std::string& name) {
  if (auto it = clips_.find(name); it != clips_.end()) return it->second;
  Mix_Chunk* chunk = nullptr;
  std::error_code ec;
  // A .wav is tried before an .ogg; one that exists but fails to load is logged and the next is
  // tried.
  for (const char* ext : {".wav", ".ogg"}) {
    std::string file = audioDir_ + name + ext;
    if (!std::filesystem::exists(file, ec)) continue;
    chunk = Mix_LoadWAV(file.c_str());
    if (chunk) break;
    Log::Warning("cannot play " + file + ": " + Mix_GetError() + "; using a generated sound");
  }
  if (!chunk) {
    int rate = 44100;
    // The device may have opened at another rate than the one asked for, so the sound is generated
    // at the real one.
    Mix_QuerySpec(&rate, nullptr, nullptr);
    std::vector<uint8_t> wav = Wav(GeneratedSounds::Make(name, rate), rate);
    // The 1 makes the mixer close the memory stream. The chunk keeps its own samples, so the local
    // buffer may go.
    chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), int(wav.size())), 1);
  }
  clips_[name] = chunk;  // null stays null: the clip is silent, and asked for once
  return chunk;
}

// Play frees a source's old channel first, so a source has at most one. After Close the list is
// empty and the answer is -1, which makes Stop and IsPlaying harmless then.
int MixerAudio::ChannelOf(const AudioSource& s) const {
  for (int ch = 0; ch < int(owners_.size()); ++ch)
    if (owners_[ch] == &s) return ch;
  return -1;
}

int MixerAudio::Volume(const AudioSource& s) const {
  // Adding 0.5 rounds to the nearest step: volume 0.7 with master 1 gives 89.6 of 128, so 90.
  return int(Clamp01(s.volume) * master_ * MIX_MAX_VOLUME + 0.5f);
}

void MixerAudio::Play(AudioSource& s) {
  if (!open_) return;
  // Playing a source again restarts it instead of layering a second copy over the first.
  if (int ch = ChannelOf(s); ch >= 0) {
    Mix_HaltChannel(ch);
    owners_[ch] = nullptr;
  }
  Mix_Chunk* chunk = Clip(s.clip);
  if (!chunk) return;
  int ch = Mix_PlayChannel(-1, chunk, s.loop ? -1 : 0);
  if (ch < 0 || ch >= int(owners_.size())) return;  // every channel busy: this sound is dropped
  // A channel keeps the volume of its previous sound, so it is set on every start.
  Mix_Volume(ch, Volume(s));
  owners_[ch] = &s;
}

void MixerAudio::Stop(AudioSource& s) {
  if (int ch = ChannelOf(s); ch >= 0) {
    Mix_HaltChannel(ch);
    owners_[ch] = nullptr;
  }
}

bool MixerAudio::IsPlaying(const AudioSource& s) {
  int ch = ChannelOf(s);
  // A finished sound keeps its owner until the next Update, so the mixer is asked as well.
  return ch >= 0 && Mix_Playing(ch);
}

void MixerAudio::Removed(AudioSource& s) { Stop(s); }

void MixerAudio::Update() {
  for (int ch = 0; ch < int(owners_.size()); ++ch) {
    if (owners_[ch] == nullptr) continue;
    // The mixer counts a paused channel as playing, so a pause does not cost a source its channel.
    if (!Mix_Playing(ch)) {
      owners_[ch] = nullptr;
      continue;
    }
    Mix_Volume(ch, Volume(*owners_[ch]));
  }
}

void MixerAudio::Pause(bool paused) {
  if (!open_) return;
  if (paused) Mix_Pause(-1);
  else Mix_Resume(-1);
}
