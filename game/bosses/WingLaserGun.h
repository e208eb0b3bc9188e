#pragma once
// The plane boss's wave-2 laser gun under a big wing (small when its whole object's name holds
// "Small"). The last part of a side to fall turns that wing and the other gun's engine to their
// damaged look; at its own death its engine shows its damage and its root goes.
#include "engine/ClassBuilderFwd.h"
#include "engine/animation/Animation.h"
#include "engine/render/Renderer.h"
#include "game/bosses/BossLaserGun.h"

class WingLaserGun : public BossLaserGun {
 public:
  engine::Ref<engine::Animation> LaserGunFire;
  engine::Ref<engine::Renderer> EngineHit, LaserGunRootHit, LaserGunHit, LaserGunBodyHit, wingHit;
  engine::Ref<engine::Renderer> wingNormal, wingDamaged;
  engine::Ref<engine::SceneObject> LaserGunRootNormal, LaserGunEngineDamaged;
  engine::Ref<engine::SceneObject> otherLaserGunEngineNormal, otherLaserGunEngineDamaged;

  static void Describe(engine::ClassBuilder<WingLaserGun>& c);

 protected:
  int Wave() const override { return 2; }
  bool SidePart() const override { return true; }
  int BaseHealth(const BossPlane& plane) const override;
  engine::Animation* FiringAnimation() const override { return LaserGunFire.get(); }
  void ShowHitFlash(bool on) override;
  void DeathLook() override;
  void SideDestroyed() override;
};
