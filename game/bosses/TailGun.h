#pragma once
// The plane boss's wave-1 laser gun in its tail. Its firing clip is on the holder two levels up.
#include "engine/ClassBuilderFwd.h"
#include "engine/animation/Animation.h"
#include "engine/render/Renderer.h"
#include "game/bosses/BossLaserGun.h"
#include "game/bosses/BossPlanePart.h"

class TailGun : public BossPlanePart<BossLaserGun> {
 public:
  engine::Ref<engine::Animation> shotAnimation;  // found at start, two levels up
  engine::Ref<engine::Renderer> tailGunHit, tailGunBodyHit;
  engine::Ref<engine::Renderer> damaged;

  static void Describe(engine::ClassBuilder<TailGun>& c);

  void Start() override;

 protected:
  int Wave() const override { return 1; }
  int BaseHealth() const override { return bossPlane ? bossPlane->tailGunHealth : 0; }
  engine::Animation* FiringAnimation() const override;
  void ShowHitFlash(bool on) override;
  void DeathLook() override;
};
