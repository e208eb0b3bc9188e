#pragma once
// The tank boss's wave-2 turret on a side wing: it rises from its hatch when armed; the last of a
// side to fall turns that wing to its damaged look.
#include "engine/ClassBuilderFwd.h"
#include "game/bosses/BossTankPart.h"
#include "game/bosses/BossTurret.h"

class MiddleTurretTank : public BossTankPart<BossTurret> {
 public:
  static void Describe(engine::ClassBuilder<MiddleTurretTank>& c);

 protected:
  int Wave() const override { return 2; }
  bool SidePart() const override { return true; }
  int BaseHealth() const override { return bossTank ? bossTank->turretMiddleHealth : 0; }
  int DamageBonus() const override { return 20; }
  bool Arrives() const override { return true; }
  void DeathLook() override;
  void SideDestroyed() override { WingToDamaged(); }
};
