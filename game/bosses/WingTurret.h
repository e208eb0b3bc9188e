#pragma once
// The plane boss's wave-2 turret on a big wing (large when its whole object's name holds "1"). The
// last part of a side to fall turns that wing and both its laser-gun engines to their damaged look.
#include "engine/ClassBuilderFwd.h"
#include "game/bosses/BossPlanePart.h"
#include "game/bosses/BossTurret.h"

class WingTurret : public BossPlanePart<BossTurret> {
 public:
  engine::Ref<engine::SceneObject> EngineLaserGunLargeNormal, EngineLaserGunLargeDamaged, EngineLaserGunSmallNormal,
      EngineLaserGunSmallDamaged;

  static void Describe(engine::ClassBuilder<WingTurret>& c);

 protected:
  int Wave() const override { return 2; }
  bool SidePart() const override { return true; }
  int BaseHealth() const override;
  int DamageBonus() const override { return 20; }
  void DeathLook() override;
  void SideDestroyed() override;
};
