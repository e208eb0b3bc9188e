#pragma once
// The ship boss's wave-1 laser gun low on its hull, behind a door: armed, it cannot be hit until
// the door opens 2 s later; it fires `laserInitialTime` after that. Its firing clip is on the holder
// two levels up.
#include "engine/ClassBuilderFwd.h"
#include "engine/animation/Animation.h"
#include "engine/render/Renderer.h"
#include "game/bosses/BossLaserGun.h"
#include "game/bosses/BossShipPart.h"

class BottomLaserGun : public BossShipPart<BossLaserGun> {
 public:
  static constexpr float kDoorOpensAfter = 2;

  engine::Ref<engine::Animation> shotAnimation;  // found at start, two levels up
  engine::Ref<engine::Animation> doorAnimation;
  engine::Ref<engine::Renderer> tailGunHit, tailGunBodyHit, tailGunRootHit, engineHit;
  engine::Ref<engine::SceneObject> damaged;

  static void Describe(engine::ClassBuilder<BottomLaserGun>& c);

  void Start() override;
  void FireAway();
  void LaserArrival();

 protected:
  int Wave() const override { return 1; }
  int BaseHealth() const override { return bossShip ? bossShip->bottomGunHealth : 0; }
  engine::Animation* FiringAnimation() const override { return shotAnimation.get(); }
  engine::Animation* Door() const override { return doorAnimation.get(); }
  void ShowHitFlash(bool on) override;
  void DeathLook() override { Activate(damaged, true); }

 private:
  void SetColliders(bool on);
};
