/*
 * Supplies the wave number, base hit points and damage bonus that set this turret apart.
 */
#pragma once
// The ship boss's wave-1 turret low on its hull.
#include "engine/ClassBuilderFwd.h"
#include "game/bosses/BossShipPart.h"
#include "game/bosses/BossTurret.h"

class BottomTurret : public BossShipPart<BossTurret> {
 public:
  static void Describe(engine::ClassBuilder<BottomTurret>& c);

 protected:
  int Wave() const override { return 1; }
  // Gives 0 while no ship is bound, instead of following an empty reference.
  int BaseHealth() const override { return bossShip ? bossShip->turretBottomHealth : 0; }
  int DamageBonus() const override { return 10; }
  void DeathLook() override;
  void ShowHitFlash(bool on) override;
};
