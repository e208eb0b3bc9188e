/*
 * Registers the turret and tank fields, and shows the damaged turret at its death; the wing's look
 * is left to SideDestroyed.
 */
#include "game/bosses/MiddleTurretTank.h"

#include "engine/ComponentTypes.h"
#include "engine/SceneObject.h"
#include "engine/render/Renderer.h"

using namespace engine;

void MiddleTurretTank::Describe(ClassBuilder<MiddleTurretTank>& c) {
  DescribeTurret(c);
  DescribeTank(c);
}

void MiddleTurretTank::DeathLook() {
  Draw(damagedTurret, true);
}
