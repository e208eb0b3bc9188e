/*
 * Watches a pair of heads and, on the first frame that either is gone, plays one death clip on the
 * parent; animPlayed then ends the checks.
 */
#include "game/level/TeslaEnemy.h"

#include "engine/ComponentTypes.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/animation/Animation.h"

using namespace engine;

namespace {
// A head that was removed (its death clip ends by deleting it) counts as gone, like one switched off.
bool Alive(const Ref<SceneObject>& head) { return head && head->ActiveInHierarchy(); }
}  // namespace

void TeslaEnemy::Describe(ClassBuilder<TeslaEnemy>& c) {
  c.Field("LeftPlane", &TeslaEnemy::LeftPlane);
  c.Field("RightPlane", &TeslaEnemy::RightPlane);
  c.Field("animPlayed", &TeslaEnemy::animPlayed);
}

void TeslaEnemy::OnCreate() {
  LeftPlane = Object()->FindChild(kLeftPath);
  RightPlane = Object()->FindChild(kRightPath);
  // A missing head only warns here; TeslaActive then treats it as gone.
  if (!LeftPlane || !RightPlane) Log::Warning(Object()->Path() + ": a tesla pair needs both heads");
}

void TeslaEnemy::Update() { TeslaActive(); }

void TeslaEnemy::TeslaActive() {
  if (animPlayed) return;
  const bool left = Alive(LeftPlane), right = Alive(RightPlane);
  if (left && right) return;
  // Left alive means the right one fell; if both are gone in the same frame, the left clip plays.
  if (auto* anim = Object()->GetComponent<Animation>()) anim->Play(left ? "TeslaDeathRight" : "TeslaDeathLeft");
  // Set even without an Animation, so the lookup is not repeated.
  animPlayed = true;
}
