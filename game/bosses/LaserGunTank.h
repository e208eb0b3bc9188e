#pragma once
// The tank boss's wave-2 laser gun on its side wing.
#include "engine/ClassBuilderFwd.h"
#include "game/bosses/BossTankPart.h"
#include "game/bosses/SideLaserGun.h"

class LaserGunTank : public BossTankPart<SideLaserGun> {
 public:
  static void Describe(engine::ClassBuilder<LaserGunTank>& c);

 protected:
  int BaseHealth() const override { return bossTank ? bossTank->laserGunHealth : 0; }
};
