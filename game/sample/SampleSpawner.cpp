/*
 * Creates movers as children of its own object on a repeating timer, so that each one's message to
 * its parent comes back here to be counted.
 */
#include "game/sample/SampleSpawner.h"

#include "engine/ComponentTypes.h"

#include "engine/Random.h"
#include "engine/World.h"

using namespace engine;

void SampleSpawner::Describe(ClassBuilder<SampleSpawner>& c) {
  c.Field("moverTemplate", &SampleSpawner::moverTemplate);
  c.Field("interval", &SampleSpawner::interval);
  c.Field("spread", &SampleSpawner::spread);
  c.Field("spawned", &SampleSpawner::spawned);
  c.Field("retired", &SampleSpawner::retired);
  c.Op("Spawn", &SampleSpawner::Spawn);
  c.Op("MoverRetired", &SampleSpawner::MoverRetired);
}

// The first copy appears after one full interval, not at once. The call goes by name, so "Spawn"
// must stay registered in Describe.
void SampleSpawner::Start() { InvokeRepeating("Spawn", interval, interval); }

void SampleSpawner::Spawn() {
  Vector3 at = Object()->Position() + Vector3{Random::Range(-spread, spread), 0, 0};
  SceneObject* mover = World::Instantiate(moverTemplate.path, at, Quaternion::Identity(), Object());
  // Replaces the template's speed through the operation SampleMover registers.
  mover->SendMessage("SetSpeed", Random::Range(1.0f, 3.0f));
  ++spawned;
}

void SampleSpawner::MoverRetired() { ++retired; }
