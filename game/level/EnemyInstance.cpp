/*
 * Ties the first child's animation to this object's visibility, doing nothing without a child.
 */
#include "game/level/EnemyInstance.h"

#include "engine/SceneObject.h"
#include "engine/animation/Animation.h"

using namespace engine;

void EnemyInstance::OnBecameVisible() {
  if (SceneObject* first = Object()->Child(0))
    if (auto* a = first->GetComponent<Animation>()) a->Play();
}

void EnemyInstance::OnBecameInvisible() {
  SceneObject* first = Object()->Child(0);
  if (!first) return;
  if (auto* a = first->GetComponent<Animation>()) a->Stop();
  // Reactivates the child if it was switched off meanwhile.
  first->SetActive(true);
}
