#pragma once
// Stand-in sounds for clips that have no file yet, made from the clip's name so each sounds
// different: the name's words pick a family (blasts, hits, shots, beams, crackles, whooshes,
// pick-ups, clicks, engine hums, beeps, fanfares, a laugh...) and its hash the pitch and length
// within it; music clips (names containing "Music") are looping tunes with their own tempo. Real
// files in content/audio win over these; this is the one place to drop when they exist.
//
// Levels are set here once: every effect peaks at kPeak, every tune has kMusicRms, so the sources'
// volumes and the master volume alone decide what the player hears (music about -20 dBFS RMS with
// the default master volume, effects well above it).
#include <cstdint>
#include <string_view>
#include <vector>

class GeneratedSounds {
 public:
  static constexpr float kPeak = 0.9f;       // of full scale, before the source and master volumes
  static constexpr float kMusicRms = 0.19f;  // of full scale (about -14 dBFS), likewise

  static bool IsMusic(std::string_view clip);
  // Mono 16-bit samples at the given rate; the same name always gives the same sound.
  static std::vector<int16_t> Make(std::string_view clip, int sampleRate);
};
