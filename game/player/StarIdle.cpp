/*
 * Plays the clip on this object's own Animation component; on an object without one, PlayIdle does
 * nothing.
 */
#include "game/player/StarIdle.h"

#include "engine/ComponentTypes.h"

#include "engine/SceneObject.h"
#include "engine/animation/Animation.h"

using namespace engine;

void StarIdle::Describe(ClassBuilder<StarIdle>& c) { c.Op("PlayIdle", &StarIdle::PlayIdle); }

void StarIdle::PlayIdle() {
  if (auto* anim = Object()->GetComponent<Animation>()) anim->Play("StarIdle");
}
