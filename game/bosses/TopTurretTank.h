#pragma once
// The tank boss's wave-2 turret by an upper wheel: it rises from its hatch when armed; at its death
// the wheel's bumper shows its damage.
#include "engine/ClassBuilderFwd.h"
#include "game/bosses/BossTankPart.h"
#include "game/bosses/BossTurret.h"

class TopTurretTank : public BossTankPart<BossTurret> {
 public:
  engine::Ref<engine::Renderer> bumperNormal, bumperDamaged;

  static void Describe(engine::ClassBuilder<TopTurretTank>& c);

 protected:
  int Wave() const override { return 2; }
  int BaseHealth() const override { return bossTank ? bossTank->turretTopHealth : 0; }
  int DamageBonus() const override { return 30; }
  bool Arrives() const override { return true; }
  void DeathLook() override;
  void ShowHitFlash(bool on) override;
};
