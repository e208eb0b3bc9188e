#pragma once
// The ship boss's wave-2 turret on a side wing; the last of a side to fall turns that wing to its
// damaged look.
#include "engine/ClassBuilderFwd.h"
#include "game/bosses/BossShipPart.h"
#include "game/bosses/BossTurret.h"

class MiddleTurret : public BossShipPart<BossTurret> {
 public:
  static void Describe(engine::ClassBuilder<MiddleTurret>& c);

 protected:
  int Wave() const override { return 2; }
  bool SidePart() const override { return true; }
  int BaseHealth() const override { return bossShip ? bossShip->turretMiddleHealth : 0; }
  int DamageBonus() const override { return 20; }
  void DeathLook() override;
  void SideDestroyed() override { WingToDamaged(); }
};
