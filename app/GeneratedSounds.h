#pragma once
// Stand-in sounds for clips that have no file yet, made from the clip's name so each sounds
// different: a short blip (a noise burst for explosions and hits, a rising chirp for pick-ups) or,
// for music clips (names containing "Music"), a soft two-voice arpeggio that loops. Real files in
// content/audio win over these; this is the one place to drop when they exist.
#include <cstdint>
#include <string_view>
#include <vector>

class GeneratedSounds {
 public:
  static constexpr float kPeak = 0.3f;  // of full scale, before the master volume

  static bool IsMusic(std::string_view clip);
  // Mono 16-bit samples at the given rate; the same name always gives the same sound.
  static std::vector<int16_t> Make(std::string_view clip, int sampleRate);
};
