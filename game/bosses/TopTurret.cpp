/*
 * Switches the upper turret's renderers: damagedTurret at its death, turretHit alone for the hit
 * flash, with no wing involved.
 */
#include "game/bosses/TopTurret.h"

#include "engine/ComponentTypes.h"
#include "engine/SceneObject.h"
#include "engine/render/Renderer.h"

using namespace engine;

void TopTurret::Describe(ClassBuilder<TopTurret>& c) {
  DescribeTurret(c);
  DescribeShip(c);
}

void TopTurret::DeathLook() {
  Draw(damagedTurret, true);
}

void TopTurret::ShowHitFlash(bool on) {
  Draw(turretHit, on);
}
