#pragma once
// The inspector's snapshot of the world: every object (depth first, in child order) with its path,
// active flags, world position and each component's registered data fields, plus the game's statics.
//   {"frame": 60, "time": 1.0, "timeScale": 1, "scene": "Sample",
//    "objects": [{"path": "Spawner", "active": true, "activeInHierarchy": true, "position": [0, -4, 0],
//                 "components": [{"type": "SampleSpawner", "enabled": true, "fields": {...}}]}],
//    "statics": {"Class": {...}}}
#include <nlohmann/json.hpp>

class SceneDump {
 public:
  static nlohmann::json Snapshot();
};
