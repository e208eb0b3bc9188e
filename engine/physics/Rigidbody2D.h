#pragma once
// A body with a velocity: each physics step moves and turns its object by velocity x step, before
// the colliders are placed. Nothing pushes it; there is no gravity (a missile, a thrown piece).
#include "engine/Component.h"
#include "engine/ClassBuilderFwd.h"
#include "engine/Math.h"

namespace engine {

class Rigidbody2D : public Component {
 public:
  Vector2 velocity;           // world units per second
  float angularVelocity = 0;  // degrees per second, counter-clockwise about z

  static void Describe(ClassBuilder<Rigidbody2D>& c);

  Rigidbody2D() = default;
  Rigidbody2D(const Rigidbody2D& o) : Component(o), velocity(o.velocity), angularVelocity(o.angularVelocity) {}

  void OnEnable() override;
  void OnDisable() override;

  float Speed() const { return velocity.Length(); }

 private:
  friend class Physics2D;
  int index_ = -1;  // in the physics' list of bodies while on
};

}  // namespace engine
