/*
 * Each physics step first spends range by the distance flown, then either destroys the object or
 * steers the body's velocity.
 */
#include "game/level/Missile.h"

#include "engine/ComponentTypes.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/physics/Rigidbody2D.h"

using namespace engine;

void Missile::Describe(ClassBuilder<Missile>& c) {
  c.Field("target", &Missile::target);
  c.Field("range", &Missile::range);
  c.Field("rotationRate", &Missile::rotationRate);
}

void Missile::OnCreate() { body_ = Object()->GetComponent<Rigidbody2D>(); }

void Missile::FixedUpdate() {
  Rigidbody2D* body = body_.get();
  if (!body) return;
  // Uses actual speed: at speed 10 and a 0.02 s step, 0.2 is spent, so 30 lasts about 150 steps.
  range -= body->Speed() * Time::fixedDeltaTime;
  if (range <= 0) {
    World::Destroy(Object());
    return;
  }
  if (SceneObject* t = target.get()) {
    const Vector2 toTarget = (t->Position() - Object()->Position()).xy();
    body->velocity = Vector2::RotateTowards(body->velocity, toTarget, rotationRate * Time::fixedDeltaTime);
  }
}
