#pragma once
// Fades and locks a whole interface subtree: the alphas of every group above an object multiply,
// and any non-interactable group above a button makes it non-interactable.
#include "engine/Component.h"
#include "engine/ClassBuilderFwd.h"

namespace engine {

class SceneObject;

class CanvasGroup : public Component {
 public:
  float alpha = 1;
  bool interactable = true;

  static void Describe(ClassBuilder<CanvasGroup>& c);

  // Over the object and its parents (enabled groups only).
  static float AlphaOf(const SceneObject& o);
  static bool AllowsInteraction(const SceneObject& o);
};

}  // namespace engine
