#pragma once
// What the wave-2 laser guns on a boss's sides share (the plane's wing guns, the ship's middle guns,
// the tank's side guns): their firing clip `LaserGunFire`, a hit that flashes the gun and its wing,
// the wing turned to its damaged look when the last part of its side falls, and the engine's
// damaged look at their own death.
#include "engine/ClassBuilderFwd.h"
#include "engine/animation/Animation.h"
#include "engine/render/Renderer.h"
#include "game/bosses/BossLaserGun.h"

class SideLaserGun : public BossLaserGun {
 public:
  engine::Ref<engine::Animation> LaserGunFire;
  engine::Ref<engine::Renderer> EngineHit, LaserGunRootHit, LaserGunHit, LaserGunBodyHit, wingHit;
  engine::Ref<engine::Renderer> wingNormal, wingDamaged;
  engine::Ref<engine::SceneObject> LaserGunEngineDamaged;

 protected:
  SideLaserGun() = default;
  SideLaserGun(const SideLaserGun&) = default;

  int Wave() const override { return 2; }
  bool SidePart() const override { return true; }
  engine::Animation* FiringAnimation() const override { return LaserGunFire.get(); }
  void ShowHitFlash(bool on) override;
  void DeathLook() override { Activate(LaserGunEngineDamaged, true); }
  void SideDestroyed() override { WingToDamaged(); }

  // The wing turns to its damaged look; false when it already had.
  bool WingToDamaged();

  template <class T>
  static void DescribeSideLaserGun(engine::ClassBuilder<T>& c) {
    DescribeLaserGun(c);
    c.template Field<engine::Ref<engine::Animation>>("LaserGunFire", &T::LaserGunFire);
    c.template Field<engine::Ref<engine::Renderer>>("EngineHit", &T::EngineHit);
    c.template Field<engine::Ref<engine::Renderer>>("LaserGunRootHit", &T::LaserGunRootHit);
    c.template Field<engine::Ref<engine::Renderer>>("LaserGunHit", &T::LaserGunHit);
    c.template Field<engine::Ref<engine::Renderer>>("LaserGunBodyHit", &T::LaserGunBodyHit);
    c.template Field<engine::Ref<engine::Renderer>>("wingHit", &T::wingHit);
    c.template Field<engine::Ref<engine::Renderer>>("wingNormal", &T::wingNormal);
    c.template Field<engine::Ref<engine::Renderer>>("wingDamaged", &T::wingDamaged);
    c.template Field<engine::Ref<engine::SceneObject>>("LaserGunEngineDamaged", &T::LaserGunEngineDamaged);
  }
};
