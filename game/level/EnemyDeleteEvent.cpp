/*
 * Registers the removal as a named operation; it destroys the whole owning object, not just this
 * component.
 */
#include "game/level/EnemyDeleteEvent.h"

#include "engine/ComponentTypes.h"

#include "engine/World.h"

void EnemyDeleteEvent::Describe(engine::ClassBuilder<EnemyDeleteEvent>& c) {
  c.Op("DeleteThisObject", &EnemyDeleteEvent::DeleteThisObject);
}

void EnemyDeleteEvent::DeleteThisObject() { engine::World::Destroy(Object()); }
