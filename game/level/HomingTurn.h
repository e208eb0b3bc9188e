#pragma once
// The turn that rockets and turning guns share: toward a point in the screen plane, so that the
// object's own down direction points at it, by at most maxDegrees in one call.
#include "engine/Math.h"

namespace engine {
class SceneObject;
}

// The rotation about z (as a turn of -a - 90 degrees about -z) that points local down along d.
engine::Quaternion DownToward(engine::Vector2 d);
// Turns the object's local rotation toward pointing its down direction at target. A paused game
// (time scale 0) does not turn: nothing that is timed moves then.
void TurnTowardInPlane(engine::SceneObject& o, engine::Vector3 target, float maxDegrees);
