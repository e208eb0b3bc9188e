#pragma once
// What code expects of content, checked when a scene starts rather than when play first needs it.
//
// Paths that code builds at run time ("Bullets/BulletPool" + level, a boss variant by stage, a wave
// by number) would otherwise be found missing only at the level a player happens to reach, or not
// at all where the code skips what it cannot find. Call these from the component's OnCreate with
// every path it may build; a missing one is a ContentError naming the path and who needs it, which
// ends the run like any other content fault:
//
//   void PlaneManager::OnCreate() {
//     ContentCheck::RequireNumberedTemplates("PlaneManager", "Bullets/BulletPool", 0, 10);
//   }
//
// Template checks are remembered per content root, so starting a scene again costs nothing.
#include <string>
#include <string_view>

namespace engine {

class SceneObject;

class ContentCheck {
 public:
  // A template file at content/templates/<path>.json.
  static void RequireTemplate(std::string_view neededBy, std::string_view path);
  // prefix + n for every n from first to last: ("Bullets/WingBulletPool", 1, 10).
  static void RequireNumberedTemplates(std::string_view neededBy, std::string_view prefix, int first, int last);
  // An object at that path below root ("GunsHolder/MainGuns/Level2"), active or not.
  static void RequireChild(std::string_view neededBy, const SceneObject& root, std::string_view path);

  static void Forget();  // tests: the next checks look at the files again
};

}  // namespace engine
