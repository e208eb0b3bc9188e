/*
 * Registers the shared main gun fields plus bossTank, the reference Vehicle() returns.
 */
#include "game/bosses/TankMainGun.h"

#include "engine/ComponentTypes.h"

void TankMainGun::Describe(engine::ClassBuilder<TankMainGun>& c) {
  DescribeMainGun(c);
  c.Field("bossTank", &TankMainGun::bossTank);
}
