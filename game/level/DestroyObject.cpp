/*
 * Hands its object to World::Destroy on creation, with the described time as the delay.
 */
#include "game/level/DestroyObject.h"

#include "engine/ComponentTypes.h"
#include "engine/World.h"

void DestroyObject::Describe(engine::ClassBuilder<DestroyObject>& c) { c.Field("time", &DestroyObject::time); }

void DestroyObject::OnCreate() { engine::World::Destroy(Object(), time); }
