#pragma once
// The tank boss's wave-1 turret between its lower wheels: it rises from its hatch when armed, and
// its hits flash the wheels around it too.
#include "engine/ClassBuilderFwd.h"
#include "game/bosses/BossTankPart.h"
#include "game/bosses/BossTurret.h"

class BottomTurretTank : public BossTankPart<BossTurret> {
 public:
  engine::Ref<engine::Renderer> wheelHit1, wheelHit2, wheelHit3, wheelHit4, wheelHit5, wheelHit6;
  engine::Ref<engine::Renderer> wheelRendererDamaged2;
  engine::Ref<engine::SceneObject> wheelObjectDamaged1;

  static void Describe(engine::ClassBuilder<BottomTurretTank>& c);

 protected:
  int Wave() const override { return 1; }
  int BaseHealth() const override { return bossTank ? bossTank->turretBottomHealth : 0; }
  int DamageBonus() const override { return 10; }
  bool Arrives() const override { return true; }
  void DeathLook() override;
  void ShowHitFlash(bool on) override;
};
