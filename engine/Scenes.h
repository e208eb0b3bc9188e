#pragma once
// The build list (content/build.json: scene names, build index = position) and scene loading.
// A load takes effect at the end of the frame; objects kept with World::KeepOnLoad survive it.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct SceneLoad {
  bool isDone = false;
  float progress = 0;
};

class Scenes {
 public:
  static void LoadBuildList(const std::string& contentDir);  // throws ContentError on a bad file
  static void SetBuildList(std::vector<std::string> names);
  static int Count();
  static int IndexOf(std::string_view name);  // -1 when not in the build list
  static const std::string& NameOf(int index);

  // false (and a log line) for a name or index not in the build list.
  static bool Load(std::string_view name);
  static bool Load(int index);
  // The same, loaded "in the background": the returned record is done once the scene is in.
  static std::shared_ptr<SceneLoad> LoadAsync(std::string_view name);
  static std::shared_ptr<SceneLoad> LoadAsync(int index);
  // Loads now, outside a frame (front ends, tests).
  static bool LoadImmediately(std::string_view name);

  static const std::string& ActiveName();  // "" before the first load
  static int ActiveIndex();                // -1 before the first load
  static const std::vector<std::string>& History();  // every scene loaded, in order

  static void ApplyPendingLoad();  // end of frame
  static void Reset();
};

}  // namespace engine
