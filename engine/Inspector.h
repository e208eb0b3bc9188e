#pragma once
// What the game shows to the headless runner: named figures for its report ("score", "stars",
// "stage", "deaths") and the static fields of its classes for its scene dumps. A game class adds
// its own once, where it registers (for example in its Describe):
//
//   Inspector::AddFigure("score", [] { return Zorvik::score; });
//   Inspector::AddStatics("LevelGenerator", [] {
//     return nlohmann::json{{"currentStage", LevelGenerator::currentStage}};
//   });
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

namespace engine {

class Inspector {
 public:
  using Reader = std::function<nlohmann::json()>;
  // Adding a name again replaces its reader.
  static void AddFigure(const std::string& name, Reader read);
  static void AddStatics(const std::string& className, Reader read);
  // {"name": value, ...} (keys sorted); {} when the game added none.
  static nlohmann::json Figures();
  static nlohmann::json Statics();
  static void Clear();  // tests
};

}  // namespace engine
