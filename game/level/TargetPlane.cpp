/*
 * Each frame the gun's own object and the plane's current position go to TurnTowardInPlane, which
 * does the turning.
 */
#include "game/level/TargetPlane.h"

#include "engine/ComponentTypes.h"
#include "engine/SceneObject.h"
#include "game/level/HomingTurn.h"
#include "game/player/PlaneManager.h"

using namespace engine;

void TargetPlane::Describe(ClassBuilder<TargetPlane>& c) {
  c.Field("thisGun", &TargetPlane::thisGun);
  c.Field("speedOfRotation", &TargetPlane::speedOfRotation);
}

// Replaces any gun set in the scene data.
void TargetPlane::OnCreate() { thisGun = Object(); }

void TargetPlane::Update() { TargetAndFire(); }

void TargetPlane::TargetAndFire() {
  PlaneManager* plane = PlaneManager::Instance();
  // Without a gun or a plane, the frame passes with no turn.
  if (SceneObject* gun = thisGun.get(); gun && plane) TurnTowardInPlane(*gun, plane->Object()->Position(), speedOfRotation);
}
