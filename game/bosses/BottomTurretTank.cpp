/*
 * Spreads the turret's damage over its wheels: a hit flashes the turret and six wheels together,
 * and death reveals the damaged turret and two damaged wheels.
 */
#include "game/bosses/BottomTurretTank.h"

#include "engine/ComponentTypes.h"
#include "engine/SceneObject.h"
#include "engine/render/Renderer.h"

using namespace engine;

void BottomTurretTank::Describe(ClassBuilder<BottomTurretTank>& c) {
  DescribeTurret(c);
  DescribeTank(c);
  c.Field("wheelHit1", &BottomTurretTank::wheelHit1);
  c.Field("wheelHit2", &BottomTurretTank::wheelHit2);
  c.Field("wheelHit3", &BottomTurretTank::wheelHit3);
  c.Field("wheelHit4", &BottomTurretTank::wheelHit4);
  c.Field("wheelHit5", &BottomTurretTank::wheelHit5);
  c.Field("wheelHit6", &BottomTurretTank::wheelHit6);
  c.Field("wheelRendererDamaged2", &BottomTurretTank::wheelRendererDamaged2);
  c.Field("wheelObjectDamaged1", &BottomTurretTank::wheelObjectDamaged1);
}

// One damaged wheel is shown through its renderer and the other by activating its object, so the
// two references are not interchangeable.
void BottomTurretTank::DeathLook() {
  Draw(damagedTurret, true);
  Draw(wheelRendererDamaged2, true);
  Activate(wheelObjectDamaged1, true);
}

void BottomTurretTank::ShowHitFlash(bool on) {
  for (const Ref<Renderer>* r : {&turretHit, &wheelHit1, &wheelHit2, &wheelHit3, &wheelHit4, &wheelHit5, &wheelHit6})
    Draw(*r, on);
}
