#pragma once
// Collision-layer names, from content/layers.json. Layer 0 is "Default".
#include <string>
#include <vector>

namespace engine {

class Layers {
 public:
  static void Load(const std::string& contentDir);  // throws ContentError on a bad file
  static int Index(const std::string& name);        // -1 when unknown
  static const std::string& Name(int index);
  static const std::vector<std::string>& Names();
  static void SetNames(std::vector<std::string> names);
};

}  // namespace engine
