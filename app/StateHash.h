#pragma once
// One number for the whole game state: FNV-1a (64 bits) over a scene snapshot's text, which holds
// every object's path, active flags, position and registered fields, and the game's statics. Two runs
// that agree on it agree on everything a dump shows; floats are written to round-trip, so a single
// bit of difference changes it.
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

class StateHash {
 public:
  static uint64_t Of(const nlohmann::json& snapshot);
  static uint64_t Now();                  // of SceneDump::Snapshot()
  static std::string Text(uint64_t hash);  // 16 hex digits: JSON numbers lose the low bits in some readers
};
