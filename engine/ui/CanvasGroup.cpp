/*
 * Answers how faded and whether usable an object is, by walking from it up through its parents on
 * every call; nothing is cached.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/ComponentTypes.h"

#include "engine/SceneObject.h"

namespace engine {

void CanvasGroup::Describe(ClassBuilder<CanvasGroup>& c) {
  c.Field("alpha", &CanvasGroup::alpha);
  c.Field("interactable", &CanvasGroup::interactable);
}

float CanvasGroup::AlphaOf(const SceneObject& o) {
  // With no group the result stays 1; groups of 0.5 and 0.4 give 0.2.
  float a = 1;
  for (const SceneObject* p = &o; p; p = p->Parent())
    for (Component* c : p->Components())
      if (auto* g = dynamic_cast<CanvasGroup*>(c); g && g->Enabled() && !g->Destroyed()) a *= g->alpha;
  return a;
}

bool CanvasGroup::AllowsInteraction(const SceneObject& o) {
  for (const SceneObject* p = &o; p; p = p->Parent())
    for (Component* c : p->Components())
      if (auto* g = dynamic_cast<CanvasGroup*>(c); g && g->Enabled() && !g->Destroyed() && !g->interactable)
        return false;
  return true;
}

}  // namespace engine
