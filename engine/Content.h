#pragma once
// Scenes and templates as data files under the content folder:
//   content/scenes/<Name>.json       {"objects": [node, ...]}
//   content/templates/<Path>.json    a single node; loaded by resource path ("Bullets/BulletPool3")
//   content/text/<Path>.<ext>        text resources ("xmls/inGameText/Language_en")
// A node is an object:
//   {"name", "tag", "layer", "active", "position": [x,y,z], "rotation": [x,y,z] (degrees), "scale",
//    "components": [{"type": "Class", "enabled": true, field: value, ...}], "children": [node, ...]}
// or a copy of a template, with changes:
//   {"template": "Path", any of the keys above (components and children are added),
//    "overrides": [{"path": "Child/Grandchild", "active", "name", "tag", "layer", "position",
//                   "rotation", "scale", "components": {"Class": {field: value}}}]}
// Object references are {"ref": "path"}: in a template, below its root ("" is the root); in a scene,
// from a root object ("Canvas/Menu"). Files are read once and kept; every copy is made from memory.
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/LoadContext.h"
#include "engine/SceneObject.h"

namespace engine {

class Content {
 public:
  // The content folder; also loads the build list and the layer names from it.
  static void SetRoot(const std::string& dir);
  static const std::string& Root();
  static std::string DefaultRoot();  // $ZORVIK_CONTENT, else the source tree's content/

  static bool HasTemplate(std::string_view path);
  static const SceneObject& Template(std::string_view path);  // throws ContentError
  static const std::vector<SceneObject*>& SceneRoots(std::string_view sceneName);  // throws ContentError
  static std::optional<std::string> Text(std::string_view path);  // tries .xml, .txt, .json, no extension
  static std::vector<std::string> TemplatePaths();  // every template file, for checks

  // Copies an object tree; references inside it point into the copy. The copy is not in the world.
  static SceneObject* CopyTree(const SceneObject& original);
  // Copies several trees at once; references between them point between the copies.
  static std::vector<SceneObject*> CopyTrees(const std::vector<SceneObject*>& originals);

  static void ClearCache();

  static nlohmann::json ReadJsonFile(const std::string& file);  // throws ContentError
};

}  // namespace engine
