#include "game/level/MoveBg.h"

#include "engine/ComponentTypes.h"

void MoveBg::Describe(engine::ClassBuilder<MoveBg>& /*c*/) {}

void MoveBg::ResetStatics() {
  canMove = false;
  hasBridge = false;
}
