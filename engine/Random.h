#pragma once
// The one random generator of the game. Seeded from the command line for reproducible runs.
#include <cstdint>

namespace engine {

class Random {
 public:
  static void Seed(uint64_t seed);
  static uint64_t CurrentSeed();
  // A whole number from a to b, both ends included (b < a swaps them).
  static int Range(int a, int b);
  // A real number from a to b.
  static float Range(float a, float b);
  static float Value();  // [0, 1]
};

}  // namespace engine
