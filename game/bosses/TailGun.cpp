/*
 * Finds the tail gun's firing clip at start and switches its hit and damage renderers. Start
 * stores the clip's Animation in shotAnimation, and FiringAnimation hands out that stored
 * reference.
 */
#include "game/bosses/TailGun.h"

#include "engine/ComponentTypes.h"
#include "engine/SceneObject.h"
#include "engine/animation/Animation.h"
#include "engine/render/Renderer.h"

using namespace engine;

void TailGun::Describe(ClassBuilder<TailGun>& c) {
  DescribeLaserGun(c);
  DescribePlane(c);
  c.Field("shotAnimation", &TailGun::shotAnimation);
  c.Field("tailGunHit", &TailGun::tailGunHit);
  c.Field("tailGunBodyHit", &TailGun::tailGunBodyHit);
  c.Field("damaged", &TailGun::damaged);
}

void TailGun::Start() {
  BossLaserGun::Start();
  // Overwrites whatever the described field held, so the holder found in the hierarchy wins.
  shotAnimation = AnimationAbove(2);
}

Animation* TailGun::FiringAnimation() const { return shotAnimation.get(); }

void TailGun::ShowHitFlash(bool on) {
  Draw(tailGunHit, on);
  Draw(tailGunBodyHit, on);
}

void TailGun::DeathLook() { Draw(damaged, true); }
