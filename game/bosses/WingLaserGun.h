#pragma once
// The plane boss's wave-2 laser gun under a big wing (small when its whole object's name holds
// "Small"). The last part of a side to fall also turns the other gun's engine on that wing to its
// damaged look; at its own death its engine shows its damage and its root goes.
#include "engine/ClassBuilderFwd.h"
#include "game/bosses/BossPlanePart.h"
#include "game/bosses/SideLaserGun.h"

class WingLaserGun : public BossPlanePart<SideLaserGun> {
 public:
  engine::Ref<engine::SceneObject> LaserGunRootNormal;
  engine::Ref<engine::SceneObject> otherLaserGunEngineNormal, otherLaserGunEngineDamaged;

  static void Describe(engine::ClassBuilder<WingLaserGun>& c);

 protected:
  int BaseHealth() const override;
  void DeathLook() override;
  void SideDestroyed() override;
};
