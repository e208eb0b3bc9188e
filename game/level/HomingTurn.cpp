/*
 * Turns a flat direction into a rotation about z and steps an object's local rotation toward it.
 */
#include "game/level/HomingTurn.h"

#include <cmath>

#include "engine/SceneObject.h"
#include "engine/Time.h"

using namespace engine;

Quaternion DownToward(Vector2 d) {
  // Straight down, (0, -1), gives a = -90 and a turn of 0; right, (1, 0), gives -90 about -z.
  const float a = std::atan2(d.y, d.x) * kRadToDeg;
  return Quaternion::AngleAxis(-a - 90, {0, 0, -1});
}

void TurnTowardInPlane(SceneObject& o, Vector3 target, float maxDegrees) {
  if (Time::timeScale == 0) return;
  const Vector2 d = (target - o.Position()).xy();
  // A target at the object's own position gives no direction, so the rotation stays.
  if (d.Length() < 1e-6f) return;
  o.SetLocalRotation(Quaternion::RotateTowards(o.LocalRotation(), DownToward(d), maxDegrees));
}
