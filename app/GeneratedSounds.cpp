#include "app/GeneratedSounds.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {
constexpr double kTwoPi = 6.283185307179586;

uint32_t Hash(std::string_view s) {
  uint32_t h = 2166136261u;
  for (unsigned char c : s) h = (h ^ c) * 16777619u;
  return h;
}

bool Has(std::string_view clip, std::initializer_list<const char*> words) {
  std::string lower(clip);
  for (char& c : lower) c = char(std::tolower((unsigned char)c));
  for (const char* w : words)
    if (lower.find(w) != std::string::npos) return true;
  return false;
}

// Notes of a pentatonic scale, so that any two generated sounds are at least not ugly together.
double Note(int step) {
  static const int kScale[] = {0, 2, 4, 7, 9};
  int octave = step / 5, degree = step % 5;
  return 220.0 * std::pow(2.0, (12 * octave + kScale[degree]) / 12.0);
}

int16_t ToSample(double v) { return int16_t(std::clamp(v, -1.0, 1.0) * 32767.0); }

std::vector<int16_t> Blip(std::string_view clip, uint32_t h, int rate) {
  const bool noise = Has(clip, {"explosion", "explode", "hit", "bomb", "crash", "boom"});
  const bool chirp = Has(clip, {"star", "coin", "collect", "powerup", "power", "buy", "reward"});
  double seconds = noise ? 0.35 : 0.10 + (h % 5) * 0.04;
  double freq = Note(5 + int(h >> 3) % 10);
  int shape = int(h >> 7) % 3;  // sine, square, triangle
  int n = int(seconds * rate);
  std::vector<int16_t> out(n);
  uint32_t lfsr = h | 1;
  double phase = 0, low = 0;
  for (int i = 0; i < n; ++i) {
    double t = double(i) / rate;
    double env = std::min(1.0, t / 0.005) * std::exp(-t * (noise ? 9.0 : 14.0));
    double f = chirp ? freq * (1.0 + 1.5 * t / seconds) : freq * (1.0 - 0.3 * t / seconds);
    phase += f / rate;
    double v;
    if (noise) {
      lfsr ^= lfsr << 13, lfsr ^= lfsr >> 17, lfsr ^= lfsr << 5;
      low += (double(lfsr) / 4294967295.0 * 2 - 1 - low) * 0.2;  // a dull rumble, not a hiss
      v = low * 2.5;
    } else if (shape == 0) {
      v = std::sin(kTwoPi * phase);
    } else if (shape == 1) {
      v = std::fmod(phase, 1.0) < 0.5 ? 0.6 : -0.6;
    } else {
      v = 4 * std::fabs(std::fmod(phase, 1.0) - 0.5) - 1;
    }
    out[i] = ToSample(std::clamp(v, -1.0, 1.0) * env * GeneratedSounds::kPeak);
  }
  return out;
}

std::vector<int16_t> Loop(uint32_t h, int rate) {
  const int kNotes = 16;
  const double kNoteSeconds = 0.25;
  const int perNote = int(kNoteSeconds * rate);
  int root = int(h % 5);
  static const int kPattern[kNotes] = {0, 2, 4, 2, 5, 4, 2, 4, 0, 2, 4, 7, 5, 4, 2, 1};
  std::vector<int16_t> out(size_t(kNotes) * perNote);
  double bassPhase = 0, leadPhase = 0;
  for (int k = 0; k < kNotes; ++k) {
    double lead = Note(5 + root + kPattern[(k + int(h >> 5)) % kNotes]);
    double bass = Note(root + (k / 4 % 2) * 3) / 2;
    for (int i = 0; i < perNote; ++i) {
      double t = double(i) / rate;
      double env = std::min(1.0, t / 0.01) * std::exp(-t * 5.0);
      leadPhase += lead / rate;
      bassPhase += bass / rate;
      // The bass fades at the loop's ends so the repeat does not click.
      size_t at = size_t(k) * perNote + i;
      double edge = std::min({1.0, at / (0.01 * rate), (out.size() - at) / (0.01 * rate)});
      double v = 0.6 * std::sin(kTwoPi * leadPhase) * env + 0.4 * std::sin(kTwoPi * bassPhase) * edge;
      out[at] = ToSample(v * GeneratedSounds::kPeak * 0.7);
    }
  }
  return out;
}
}  // namespace

bool GeneratedSounds::IsMusic(std::string_view clip) { return clip.find("Music") != std::string_view::npos; }

std::vector<int16_t> GeneratedSounds::Make(std::string_view clip, int sampleRate) {
  uint32_t h = Hash(clip);
  return IsMusic(clip) ? Loop(h, sampleRate) : Blip(clip, h, sampleRate);
}
