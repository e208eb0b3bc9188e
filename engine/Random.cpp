/*
 * Keeps one global generator state, filled from a 64-bit seed and advanced by each draw. Both
 * Range forms and Value draw from it, so a run repeats only with the same seed and the same order
 * of calls.
 */
#include "engine/Random.h"

#include <utility>

namespace engine {
namespace {
// splitmix64 seeding a xoshiro256** state: fast, and the same on every machine.
uint64_t seedValue = 1;
uint64_t s[4];

uint64_t SplitMix(uint64_t& x) {
  uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}
uint64_t Rotl(uint64_t v, int k) { return (v << k) | (v >> (64 - k)); }
uint64_t Next() {
  uint64_t result = Rotl(s[1] * 5, 7) * 9, t = s[1] << 17;
  s[2] ^= s[0]; s[3] ^= s[1]; s[1] ^= s[2]; s[0] ^= s[3];
  s[2] ^= t; s[3] = Rotl(s[3], 45);
  return result;
}
// Seeds during static initialization, because an all-zero state would yield zeros forever.
struct Init { Init() { Random::Seed(1); } } init;
}  // namespace

void Random::Seed(uint64_t seed) {
  seedValue = seed;
  uint64_t x = seed;
  for (auto& v : s) v = SplitMix(x);
}
uint64_t Random::CurrentSeed() { return seedValue; }

int Random::Range(int a, int b) {
  if (b < a) std::swap(a, b);
  // Widened to 64 bits so that the full int range cannot overflow. Range(1, 6) gives span 6, and r
  // % 6 then adds 0 to 5.
  uint64_t span = uint64_t(int64_t(b) - int64_t(a)) + 1;
  // Rejection keeps every value equally likely.
  uint64_t limit = UINT64_MAX - UINT64_MAX % span;
  uint64_t r;
  do r = Next(); while (r >= limit);
  return int(int64_t(a) + int64_t(r % span));
}

// Keeps the top 24 bits, which a float holds exactly; dividing by 2^24 - 1 makes 1 reachable.
float Random::Value() { return float(Next() >> 40) / float((1u << 24) - 1); }
float Random::Range(float a, float b) { return a + (b - a) * Value(); }

}  // namespace engine
