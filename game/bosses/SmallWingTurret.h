#pragma once
// The plane boss's wave-1 turret on a small wing; at its death the small wing shows its damage.
#include "engine/ClassBuilderFwd.h"
#include "game/bosses/BossPlanePart.h"
#include "game/bosses/BossTurret.h"

class SmallWingTurret : public BossPlanePart<BossTurret> {
 public:
  static void Describe(engine::ClassBuilder<SmallWingTurret>& c);

 protected:
  int Wave() const override { return 1; }
  int BaseHealth() const override { return bossPlane ? bossPlane->smallWingTurretHealth : 0; }
  int DamageBonus() const override { return 10; }
  void DeathLook() override;
};
