/*
 * Adds the bumper's two looks to the tank turret. Its death look switches the damaged turret and
 * damaged bumper on before the normal bumper goes; hits flash turretHit.
 */
#include "game/bosses/TopTurretTank.h"

#include "engine/ComponentTypes.h"
#include "engine/SceneObject.h"
#include "engine/render/Renderer.h"

using namespace engine;

void TopTurretTank::Describe(ClassBuilder<TopTurretTank>& c) {
  DescribeTurret(c);
  DescribeTank(c);
  c.Field("bumperNormal", &TopTurretTank::bumperNormal);
  c.Field("bumperDamaged", &TopTurretTank::bumperDamaged);
}

void TopTurretTank::DeathLook() {
  Draw(damagedTurret, true);
  Draw(bumperDamaged, true);
  Draw(bumperNormal, false);
}

void TopTurretTank::ShowHitFlash(bool on) {
  Draw(turretHit, on);
}
