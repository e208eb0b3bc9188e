/*
 * Adds the body to Physics2D when it is enabled and removes it when disabled, and describes its
 * two velocities as fields.
 */
#include "engine/physics/Rigidbody2D.h"

#include "engine/ComponentTypes.h"

#include "engine/physics/Physics2D.h"

namespace engine {

void Rigidbody2D::Describe(ClassBuilder<Rigidbody2D>& c) {
  c.Field("velocity", &Rigidbody2D::velocity);
  c.Field("angularVelocity", &Rigidbody2D::angularVelocity);
}

void Rigidbody2D::OnEnable() { Physics2D::Instance().Add(this); }
void Rigidbody2D::OnDisable() { Physics2D::Instance().Remove(this); }

}  // namespace engine
