/*
 * Registers two operations by name: one switches the component's own object off, the other its
 * parent, and does nothing for an object without one.
 */
#include "game/level/AnimEvents.h"

#include "engine/ComponentTypes.h"
#include "engine/SceneObject.h"

void AnimEvents::Describe(engine::ClassBuilder<AnimEvents>& c) {
  c.Op("DisableObject", &AnimEvents::DisableObject);
  c.Op("DisableParentObject", &AnimEvents::DisableParentObject);
}

void AnimEvents::DisableObject() { Object()->SetActive(false); }

void AnimEvents::DisableParentObject() {
  if (engine::SceneObject* parent = Object()->Parent()) parent->SetActive(false);
}
