/*
 * Registers the shared main gun fields plus bossShip, the reference Vehicle() returns.
 */
#include "game/bosses/ShipMainGun.h"

#include "engine/ComponentTypes.h"

void ShipMainGun::Describe(engine::ClassBuilder<ShipMainGun>& c) {
  DescribeMainGun(c);
  c.Field("bossShip", &ShipMainGun::bossShip);
}
