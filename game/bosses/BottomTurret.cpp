/*
 * Shows a ship turret's damaged sprite at death and switches its single hit sprite with the flash
 * flag.
 */
#include "game/bosses/BottomTurret.h"

#include "engine/ComponentTypes.h"
#include "engine/SceneObject.h"
#include "engine/render/Renderer.h"

using namespace engine;

void BottomTurret::Describe(ClassBuilder<BottomTurret>& c) {
  DescribeTurret(c);
  DescribeShip(c);
}

void BottomTurret::DeathLook() {
  Draw(damagedTurret, true);
}

void BottomTurret::ShowHitFlash(bool on) {
  Draw(turretHit, on);
}
