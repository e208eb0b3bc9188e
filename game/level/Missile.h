#pragma once
// A homing missile on a physics body: each physics step it uses up flight distance (removed when
// none is left) and turns its velocity toward its target by at most `rotationRate` degrees a second,
// keeping its speed.
#include "engine/ClassBuilderFwd.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/physics/Rigidbody2D.h"

class Missile : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> target;  // none: it flies straight
  float range = 30;                          // remaining flight distance, world units
  float rotationRate = 90;                   // degrees per second

  static void Describe(engine::ClassBuilder<Missile>& c);

  void OnCreate() override;
  void FixedUpdate() override;

 private:
  engine::Ref<engine::Rigidbody2D> body_;
};
