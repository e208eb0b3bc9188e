#include "app/StateHash.h"

#include <cstdio>

#include "app/SceneDump.h"

uint64_t StateHash::Of(const nlohmann::json& snapshot) {
  const std::string text = snapshot.dump();
  uint64_t h = 14695981039346656037ull;
  for (unsigned char c : text) {
    h ^= c;
    h *= 1099511628211ull;
  }
  return h;
}

uint64_t StateHash::Now() { return Of(SceneDump::Snapshot()); }

std::string StateHash::Text(uint64_t hash) {
  char buf[17];
  std::snprintf(buf, sizeof buf, "%016llx", (unsigned long long)hash);
  return buf;
}
