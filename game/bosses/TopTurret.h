#pragma once
// The ship boss's wave-2 turret on its upper deck: it rises from its hatch when armed.
#include "engine/ClassBuilderFwd.h"
#include "game/bosses/BossShipPart.h"
#include "game/bosses/BossTurret.h"

class TopTurret : public BossShipPart<BossTurret> {
 public:
  static void Describe(engine::ClassBuilder<TopTurret>& c);

 protected:
  int Wave() const override { return 2; }
  int BaseHealth() const override { return bossShip ? bossShip->turretTopHealth : 0; }
  int DamageBonus() const override { return 30; }
  bool Arrives() const override { return true; }
  void DeathLook() override;
  void ShowHitFlash(bool on) override;
};
