/*
 * Registers the turret and ship fields, and shows the damaged turret at its death; the wing's look
 * is left to SideDestroyed.
 */
#include "game/bosses/MiddleTurret.h"

#include "engine/ComponentTypes.h"
#include "engine/SceneObject.h"
#include "engine/render/Renderer.h"

using namespace engine;

void MiddleTurret::Describe(ClassBuilder<MiddleTurret>& c) {
  DescribeTurret(c);
  DescribeShip(c);
}

void MiddleTurret::DeathLook() {
  Draw(damagedTurret, true);
}
