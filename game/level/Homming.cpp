#include "game/level/Homming.h"

#include <cmath>

#include "engine/ComponentTypes.h"
#include "engine/Random.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/animation/Animation.h"
#include "game/audio_text/SoundManager.h"
#include "game/level/HomingTurn.h"

using namespace engine;

void Homming::Describe(ClassBuilder<Homming>& c) {
  c.Field("Target", &Homming::Target);
  c.Field("speedOfRotation", &Homming::speedOfRotation);
  c.Field("speed", &Homming::speed);
  c.Op("AutoDestruct", &Homming::AutoDestruct);
  c.Op("AvoidAutoDestruction", &Homming::AvoidAutoDestruction);
  c.Op("HommingRocketHelicopterPosition", &Homming::HommingRocketHelicopterPosition);
}

void Homming::OnCreate() {
  if (!Target) Target = World::Find(kTargetName);
}

void Homming::Update() { TargetAndFire(); }

void Homming::TargetAndFire() {
  SceneObject* o = Object();
  if (SceneObject* target = Target.get()) TurnTowardInPlane(*o, target->Position(), speedOfRotation);
  o->Translate(o->Rotation() * Vector3{0, -1, 0} * (speed * Time::deltaTime));
}

Task Homming::AutoDestruct() {
  co_await WaitSeconds(kAutoDestructAfter);
  if (auto* anim = Object()->GetComponent<Animation>()) anim->Play("Death");
  if (SoundManager* s = SoundManager::Instance()) s->Play_EnemyPlaneExplode();
  co_await WaitSeconds(kDeathBeforeStop);
  SetEnabled(false);
}

void Homming::AvoidAutoDestruction() { StopSequence("AutoDestruct"); }

// A helicopter's rocket goes back onto its rack when the rack slot drawn is manned. Once the rocket
// has been let go it has no rack (no parent or grandparent): then there is nothing to do.
void Homming::HommingRocketHelicopterPosition() {
  const int k = Random::Range(0, 3);
  SceneObject* parent = Object()->Parent();
  SceneObject* grandparent = parent ? parent->Parent() : nullptr;
  SceneObject* slot = grandparent ? grandparent->Child(k) : nullptr;
  if (slot && slot->ActiveSelf()) parent->SetLocalPosition({0, 0, 0});
}
