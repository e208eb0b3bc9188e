#pragma once
// The ship boss's wave-2 laser gun on its middle wing.
#include "engine/ClassBuilderFwd.h"
#include "game/bosses/BossShipPart.h"
#include "game/bosses/SideLaserGun.h"

class MiddleLaserGun : public BossShipPart<SideLaserGun> {
 public:
  static void Describe(engine::ClassBuilder<MiddleLaserGun>& c);

 protected:
  int BaseHealth() const override { return bossShip ? bossShip->middleLaserGunHealth : 0; }
};
