#pragma once
// One number for the whole game state: FNV-1a (64 bits) over what a scene dump shows (every object's
// path, active flags, position and registered fields, the game's statics, the frame, time and time
// scale), fed straight from the objects rather than through a dump. Floats go in by their bits, the
// fields as their dump text, so a single bit of difference changes it.
#include <cstdint>
#include <string>

class StateHash {
 public:
  static uint64_t Now();
  static std::string Text(uint64_t hash);  // 16 hex digits: JSON numbers lose the low bits in some readers
};
