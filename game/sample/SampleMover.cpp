/*
 * Climbs a little each frame while a separate timed sequence toggles the marker, then reports to
 * the parent and destroys the object.
 */
#include "game/sample/SampleMover.h"

#include "engine/ComponentTypes.h"

#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/World.h"

using namespace engine;

void SampleMover::Describe(ClassBuilder<SampleMover>& c) {
  c.Field("speed", &SampleMover::speed);
  c.Field("lifetime", &SampleMover::lifetime);
  c.Field("blinks", &SampleMover::blinks);
  c.Field("marker", &SampleMover::marker);
  c.Op("SetSpeed", &SampleMover::SetSpeed);
  c.Op("Live", &SampleMover::Live);
}

void SampleMover::Start() { StartSequence("Live", Live()); }

void SampleMover::Update() { Object()->Translate({0, speed * Time::deltaTime, 0}); }

Task SampleMover::Live() {
  // With a lifetime of 2 the body runs eight times, at 0 to 1.75, so blinks ends at 8.
  for (float t = 0; t < lifetime; t += 0.25f) {
    if (SceneObject* m = marker.get()) m->SetActive(!m->ActiveSelf());
    ++blinks;
    co_await WaitSeconds(0.25f);
  }
  // Sent before the destruction; SampleSpawner counts this message.
  if (SceneObject* p = Object()->Parent()) p->SendMessage("MoverRetired");
  World::Destroy(Object());
}
