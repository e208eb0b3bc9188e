/*
 * Registers the side laser gun's fields and the tank's together.
 */
#include "game/bosses/LaserGunTank.h"

#include "engine/ComponentTypes.h"

void LaserGunTank::Describe(engine::ClassBuilder<LaserGunTank>& c) {
  DescribeSideLaserGun(c);
  DescribeTank(c);
}
