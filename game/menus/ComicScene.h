#pragma once
// The intro comic after the tutorial. The first tap anywhere only reveals the skip text; a tap on
// that text (down and up on it) fades out and loads the menu scene.
#include <string>

#include "engine/ClassBuilderFwd.h"
#include "engine/Component.h"
#include "engine/Math.h"

class ComicScene : public engine::Component {
 public:
  std::string clickedItem;   // under the finger when it went down
  std::string releasedItem;  // under the finger when it came up

  static constexpr float kRayLength = 35;
  static constexpr float kFadeSeconds = 1;

  static void Describe(engine::ClassBuilder<ComicScene>& c);
  void OnCreate() override;
  void Update() override;

  engine::Task OpenMainScene();
  std::string RaycastFunction(engine::Vector3 screenPosition) const;
};
