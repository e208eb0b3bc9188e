/*
 * Keeps an armed hull gun from being hit until its door opens: FireAway switches its colliders off
 * and schedules LaserArrival, which runs the shared arrival and switches them on again unless the
 * gun is dead.
 */
#include "game/bosses/BottomLaserGun.h"

#include "engine/ComponentTypes.h"
#include "engine/SceneObject.h"
#include "engine/physics/Collider2D.h"

using namespace engine;

void BottomLaserGun::Describe(ClassBuilder<BottomLaserGun>& c) {
  DescribeLaserGun(c);
  DescribeShip(c);
  c.Field("shotAnimation", &BottomLaserGun::shotAnimation);
  c.Field("doorAnimation", &BottomLaserGun::doorAnimation);
  c.Field("tailGunHit", &BottomLaserGun::tailGunHit);
  c.Field("tailGunBodyHit", &BottomLaserGun::tailGunBodyHit);
  c.Field("tailGunRootHit", &BottomLaserGun::tailGunRootHit);
  c.Field("engineHit", &BottomLaserGun::engineHit);
  c.Field("damaged", &BottomLaserGun::damaged);
}

void BottomLaserGun::Start() {
  BossLaserGun::Start();
  shotAnimation = AnimationAbove(2);
}

void BottomLaserGun::SetColliders(bool on) {
  for (Component* c : Object()->Components())
    if (auto* col = dynamic_cast<Collider2D*>(c)) col->SetEnabled(on);
}

void BottomLaserGun::FireAway() {
  // The vehicle's Arm has enabled these colliders just before sending this message, so they have
  // to be switched off again here, not merely left alone.
  SetColliders(false);
  Invoke("LaserArrival", kDoorOpensAfter);
}

void BottomLaserGun::LaserArrival() {
  BossLaserGun::LaserArrival();
  if (!Dead()) SetColliders(true);
}

void BottomLaserGun::ShowHitFlash(bool on) {
  for (const Ref<Renderer>* r : {&tailGunHit, &tailGunBodyHit, &tailGunRootHit, &engineHit}) Draw(*r, on);
}
