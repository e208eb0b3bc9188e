/*
 * Draws a lane index for each child in turn, redraws while it equals the previous one, and puts
 * the child at that lane's x with y and z at zero.
 */
#include "game/level/FireBallPosition.h"

#include "engine/ComponentTypes.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/SceneObject.h"

using namespace engine;

void FireBallPosition::Describe(ClassBuilder<FireBallPosition>& c) {
  c.Field("positions", &FireBallPosition::positions);
  c.Field("randomNumber", &FireBallPosition::randomNumber);
  c.Field("randomNumberOld", &FireBallPosition::randomNumberOld);
}

void FireBallPosition::OnCreate() {
  const int lanes = int(positions.size());
  // With one lane the draw could never differ from the last: every fireball takes that lane.
  if (lanes < 2) {
    if (lanes == 0) Log::Warning(Object()->Path() + ": FireBallPosition has no lanes");
    for (SceneObject* child : Object()->Children())
      if (lanes == 1) child->SetLocalPosition({float(positions[0]), 0, 0});
    return;
  }
  for (SceneObject* child : Object()->Children()) {
    // The old lane starts at -1, which no draw gives, so the first child may take any lane. The
    // loop needs two lanes or more to end, which the early return above ensures.
    do randomNumber = Random::Range(0, lanes - 1);
    while (randomNumber == randomNumberOld);
    randomNumberOld = randomNumber;
    child->SetLocalPosition({float(positions[randomNumber]), 0, 0});
  }
}
