/*
 * Registers the gun's fields in two steps, the side laser gun's first, then the ship part's.
 */
#include "game/bosses/MiddleLaserGun.h"

#include "engine/ComponentTypes.h"

void MiddleLaserGun::Describe(engine::ClassBuilder<MiddleLaserGun>& c) {
  DescribeSideLaserGun(c);
  DescribeShip(c);
}
