#include "app/GeneratedSounds.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {
constexpr double kTwoPi = 6.283185307179586;

uint32_t Hash(std::string_view s) {
  uint32_t h = 2166136261u;
  for (unsigned char c : s) h = (h ^ c) * 16777619u;
  // Mixed so that names one letter apart ("Swoosh1", "Swoosh2") differ in every bit group used.
  h ^= h >> 16, h *= 0x85ebca6bu, h ^= h >> 13, h *= 0xc2b2ae35u, h ^= h >> 16;
  return h;
}

std::string Lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = char(std::tolower((unsigned char)c));
  return out;
}

bool Has(const std::string& lower, std::initializer_list<const char*> words) {
  for (const char* w : words)
    if (lower.find(w) != std::string::npos) return true;
  return false;
}

// Notes of a pentatonic scale, so that any two generated sounds are at least not ugly together.
double Note(int step, double base = 220.0) {
  static const int kScale[] = {0, 2, 4, 7, 9};
  int octave = step / 5, degree = step % 5;
  return base * std::pow(2.0, (12 * octave + kScale[degree]) / 12.0);
}

struct Noise {
  uint32_t state;
  double Next() {  // -1 to 1
    state ^= state << 13, state ^= state >> 17, state ^= state << 5;
    return double(state) / 4294967295.0 * 2 - 1;
  }
};

double Wave(int shape, double phase) {
  double f = phase - std::floor(phase);
  switch (shape) {
    case 0: return std::sin(kTwoPi * phase);
    case 1: return f < 0.5 ? 0.7 : -0.7;     // square, a little softer
    case 2: return 4 * std::fabs(f - 0.5) - 1;  // triangle
    default: return (2 * f - 1) * 0.8;         // saw
  }
}

// What a sound is, from the words of its name: each family has its own shape, and the name's hash
// moves its pitch and length inside the family so two names never sound alike.
enum class Family { Blast, Hit, Shot, Beam, Zap, Whoosh, Pickup, Click, Tick, Hum, Beeps, Fanfare, Fall, Laugh, Chime };

Family FamilyOf(const std::string& n) {
  if (Has(n, {"explo", "broken", "boom"})) return Family::Blast;
  if (Has(n, {"hit"})) return Family::Hit;
  if (Has(n, {"laser"})) return Family::Beam;
  if (Has(n, {"tesla"})) return Family::Zap;
  if (Has(n, {"fire", "missile", "launch", "attack", "shot"})) return Family::Shot;
  if (Has(n, {"bossplanearrival"})) return Family::Fanfare;  // the boss announces itself
  if (Has(n, {"blade", "swoosh", "swing", "door", "arrival", "popup", "cloud"})) return Family::Whoosh;
  if (Has(n, {"movement", "moving", "helicopter"})) return Family::Hum;
  if (Has(n, {"countdown", "beep", "bosstime", "nomore", "notenough"})) return Family::Beeps;
  if (Has(n, {"stageclear", "upgrade", "resurrect", "activate"})) return Family::Fanfare;
  if (Has(n, {"gameover"})) return Family::Fall;
  if (Has(n, {"laugh"})) return Family::Laugh;
  if (Has(n, {"collect", "star", "coin", "reward", "power"})) return Family::Pickup;
  if (Has(n, {"typing"})) return Family::Tick;
  if (Has(n, {"click", "answer", "button"})) return Family::Click;
  return Family::Chime;
}

double FamilySeconds(Family f, const std::string& n, uint32_t h);

double Seconds(Family f, const std::string& n, uint32_t h) {
  // Within a family the name stretches the sound by up to a third either way.
  return FamilySeconds(f, n, h) * (0.72 + 0.04 * ((h >> 11) % 17));
}

double FamilySeconds(Family f, const std::string& n, uint32_t h) {
  const double jitter = (h % 7) * 0.02;
  const bool big = Has(n, {"boss", "ship", "tank", "zorvik", "bomb"});
  switch (f) {
    case Family::Blast: return (big ? 1.1 : 0.45) + jitter;
    case Family::Hit: return 0.12 + jitter * 0.5;
    case Family::Shot: return Has(n, {"firebullet", "enemyfire"}) ? 0.07 + jitter * 0.3 : 0.3 + jitter;
    case Family::Beam: return 0.5 + jitter;
    case Family::Zap: return 0.45 + jitter;
    case Family::Whoosh: return 0.25 + (h % 11) * 0.07;
    case Family::Pickup: return 0.16 + jitter;
    case Family::Click: return 0.04 + jitter * 0.2;
    case Family::Tick: return 0.03 + jitter * 0.1;
    case Family::Hum: return 1.6;
    case Family::Beeps: return 0.45 + jitter;
    case Family::Fanfare: return 0.7 + jitter;
    case Family::Fall: return 1.2;
    case Family::Laugh: return 0.8;
    case Family::Chime: return 0.25 + jitter;
  }
  return 0.2;
}

std::vector<double> Effect(const std::string& n, uint32_t h, int rate) {
  const Family family = FamilyOf(n);
  const double seconds = Seconds(family, n, h);
  const int count = std::max(1, int(seconds * rate));
  const double base = 300 * std::pow(2.0, ((h >> 3) % 97) / 40.0);  // 300 to 1600 Hz, by the name
  const int shape = int(h >> 7) % 4;
  Noise noise{h | 1};
  std::vector<double> out(size_t(count), 0.0);
  double phase = 0, phase2 = 0, low = 0, band = 0;
  for (int i = 0; i < count; ++i) {
    const double t = double(i) / rate, u = t / seconds;  // u: 0 to 1 over the sound
    const double attack = std::min(1.0, t / 0.003), release = std::min(1.0, (seconds - t) / 0.01);
    double v = 0;
    switch (family) {
      case Family::Blast: {  // a rumble whose dull noise darkens as it fades
        low += (noise.Next() - low) * (0.08 + 0.035 * (h % 7)) * (1 - 0.8 * u);
        phase += (55.0 + double(h % 5) * 8) * (1 - 0.5 * u) / rate;
        v = (low * 3.0 + 0.5 * std::sin(kTwoPi * phase)) * std::exp(-u * 4);
        if (Has(n, {"broken"})) v *= std::sin(kTwoPi * 11 * t) > 0 ? 1.0 : 0.2;  // sputters, a dud
        break;
      }
      case Family::Hit:
        phase += base * 0.5 * (1 - 0.6 * u) / rate;
        low += (noise.Next() - low) * (0.1 + 0.07 * (h % 11));  // a thud or a crack, by the name
        v = (0.8 * low + 0.6 * Wave(1, phase)) * std::exp(-u * 5);
        break;
      case Family::Shot:  // a falling zap
        phase += base * (1.6 - 1.2 * u) / rate;
        v = Wave(shape == 0 ? 1 : shape, phase) * std::exp(-u * 3);
        break;
      case Family::Beam:  // a buzzing saw with a wobble
        phase += base * 0.5 * (1 + 0.05 * std::sin(kTwoPi * 9 * t)) / rate;
        v = Wave(3, phase) * (1 - u * 0.6);
        break;
      case Family::Zap:  // crackles: noise switched on and off fast
        phase += 60.0 / rate;
        v = noise.Next() * (std::sin(kTwoPi * phase * (3 + h % 4)) > 0.3 ? 1.0 : 0.15) * (1 - u * 0.7);
        break;
      case Family::Whoosh:  // band noise rising and falling
        // The filter's opening sets how bright it is; the name picks it, and the length.
        band += (noise.Next() - band) * (0.02 + 0.03 * (h % 13) * std::sin(3.14159 * u));
        phase += base * (0.5 + u) / rate;  // with a faint whistle, rising, whose level the name sets
        v = band * std::sin(3.14159 * u) + 0.04 * ((h >> 9) % 5) * std::sin(kTwoPi * phase) * std::sin(3.14159 * u);
        break;
      case Family::Pickup:  // a quick rising pair of notes
        phase += (u < 0.5 ? base : base * 1.5) * 1.2 / rate;
        v = Wave(shape % 3, phase) * std::exp(-u * 2);
        break;
      case Family::Click:
      case Family::Tick:
        phase += base * (family == Family::Tick ? 2.0 : 1.0) / rate;
        v = (Wave(1, phase) * 0.6 + noise.Next() * 0.4) * std::exp(-u * 6);
        break;
      case Family::Hum: {  // an engine: low saw with a throb, looped
        // Rotors chop fast, tracks rumble low, the rest drone; the name sets the pitch.
        const double f = Has(n, {"helicopter"}) ? 160.0 : Has(n, {"tank"}) ? 42.0 : Has(n, {"ship"}) ? 65.0
                         : 80.0 + double((h >> 5) % 61) * 2;
        const double throb = Has(n, {"helicopter"}) ? 14.0 : 2.0 + (h >> 13) % 5;
        phase += f / rate;
        phase2 += f * 1.5 / rate;
        v = (0.7 * Wave(3, phase) + 0.3 * Wave(2, phase2)) * (0.6 + 0.4 * std::sin(kTwoPi * throb * t));
        break;
      }
      case Family::Beeps: {  // three beeps
        const double slot = u * 3;
        phase += base / rate;
        v = (slot - std::floor(slot) < 0.6 ? 1.0 : 0.0) * Wave(shape % 3, phase);
        break;
      }
      case Family::Fanfare: {  // four rising notes
        const int step = std::min(3, int(u * 4));
        phase += Note(5 + int(h % 5) + step * 2) / rate;
        v = Wave(shape % 3, phase) * (0.6 + 0.4 * std::exp(-(u * 4 - step) * 3));
        break;
      }
      case Family::Fall: {  // four falling notes
        const int step = std::min(3, int(u * 4));
        phase += Note(10 - step * 2) * 0.5 / rate;
        v = Wave(2, phase) * (0.7 + 0.3 * std::exp(-(u * 4 - step) * 3));
        break;
      }
      case Family::Laugh: {  // "ha ha ha": a pulsing buzzy vowel sliding down
        const double syll = u * 5;
        phase += base * 0.35 * (1 - 0.3 * u) / rate;
        v = Wave(3, phase) * std::max(0.0, std::sin(3.14159 * (syll - std::floor(syll))));
        break;
      }
      case Family::Chime:
        phase += base / rate;
        phase2 += base * 2.01 / rate;
        v = (0.7 * std::sin(kTwoPi * phase) + 0.3 * std::sin(kTwoPi * phase2)) * std::exp(-u * 4);
        break;
    }
    out[size_t(i)] = v * attack * (family == Family::Hum ? 1.0 : release);
  }
  if (family == Family::Hum) {  // loops: the ends meet without a click
    const int edge = std::min(count / 2, int(0.01 * rate));
    for (int i = 0; i < edge; ++i) {
      const double k = double(i) / edge;
      out[size_t(i)] *= k;
      out[size_t(count - 1 - i)] *= k;
    }
  }
  return out;
}

// A looping tune: bass, a plucked lead and a soft hat. Each track has its own tempo, root and
// pattern, so the menu, a stage and a boss fight sound apart.
std::vector<double> Music(const std::string& n, uint32_t h, int rate) {
  const bool boss = Has(n, {"boss"}), menu = Has(n, {"menu", "comic"});
  const int kNotes = 32;
  const double noteSeconds = boss ? 0.15 : menu ? 0.3 : 0.2;
  const int perNote = int(noteSeconds * rate);
  const int root = int(h % 5);
  static const int kPatterns[3][8] = {{0, 2, 4, 2, 5, 4, 2, 4}, {0, 4, 7, 4, 5, 2, 4, 1}, {0, 0, 3, 0, 5, 3, 2, 1}};
  const int* pattern = kPatterns[boss ? 2 : menu ? 0 : 1];
  std::vector<double> out(size_t(kNotes) * perNote);
  Noise noise{h | 1};
  double bassPhase = 0, leadPhase = 0;
  for (int k = 0; k < kNotes; ++k) {
    const double lead = Note(5 + root + pattern[(k + int(h >> 5)) % 8] + (k / 8 % 2) * 2, boss ? 196.0 : 220.0);
    const double bass = Note(root + (k / 8 % 4 == 2 ? 3 : 0), 55.0);
    for (int i = 0; i < perNote; ++i) {
      const double t = double(i) / rate;
      const size_t at = size_t(k) * perNote + i;
      leadPhase += lead / rate;
      bassPhase += bass / rate;
      const double pluck = std::min(1.0, t / 0.005) * std::exp(-t * (boss ? 9.0 : 5.0));
      const double hat = (k % 2 == 1 ? 0.25 : 0.0) * noise.Next() * std::exp(-t * 60);
      // The bass fades at the loop's ends so the repeat does not click.
      const double edge = std::min({1.0, at / (0.01 * rate), (out.size() - at) / (0.01 * rate)});
      out[at] = 0.5 * Wave(boss ? 3 : 2, leadPhase) * pluck + 0.45 * std::sin(kTwoPi * bassPhase) * edge + hat;
    }
  }
  return out;
}

std::vector<int16_t> ToSamples(std::vector<double> v, double peak, double rms) {
  double top = 0, sum = 0;
  for (double x : v) top = std::max(top, std::fabs(x)), sum += x * x;
  const double meanSquare = v.empty() ? 0 : sum / double(v.size());
  double gain = top > 0 ? peak / top : 0;
  if (rms > 0 && meanSquare > 0) gain = std::min(gain, rms / std::sqrt(meanSquare));
  std::vector<int16_t> out(v.size());
  for (size_t i = 0; i < v.size(); ++i) out[i] = int16_t(std::clamp(v[i] * gain, -1.0, 1.0) * 32767.0);
  return out;
}
}  // namespace

bool GeneratedSounds::IsMusic(std::string_view clip) { return clip.find("Music") != std::string_view::npos; }

std::vector<int16_t> GeneratedSounds::Make(std::string_view clip, int sampleRate) {
  const uint32_t h = Hash(clip);
  const std::string n = Lower(clip);
  if (IsMusic(clip)) return ToSamples(Music(n, h, sampleRate), kPeak, kMusicRms);
  return ToSamples(Effect(n, h, sampleRate), kPeak, 0);
}
