/*
 * Steps round the pool one bullet per call and gives a free bullet its start position and its
 * launch flag; nothing here moves it.
 */
#include "game/level/FireEvent.h"

#include "engine/ComponentTypes.h"
#include "engine/SceneObject.h"
#include "game/level/EnemyBullet.h"

using namespace engine;

void FireEvent::Describe(ClassBuilder<FireEvent>& c) {
  c.Field("BossGun", &FireEvent::BossGun);
  c.Field("bulletIndex", &FireEvent::bulletIndex);
  c.Op("BossGunFireBullet", &FireEvent::BossGunFireBullet);
}

void FireEvent::OnCreate() { BossGun = Object(); }

void FireEvent::BossGunFireBullet() {
  SceneObject* gun = BossGun.get();
  SceneObject* parent = gun ? gun->Parent() : nullptr;
  SceneObject* pool = parent ? parent->FindChild("BulletPool") : nullptr;
  if (!pool || pool->ChildCount() == 0) return;
  // Wrapped before use: in a pool of 4, index 4 becomes 0. This also covers a pool that has shrunk
  // since the last call.
  if (bulletIndex >= pool->ChildCount()) bulletIndex = 0;
  if (auto* bullet = pool->Child(bulletIndex)->GetComponent<EnemyBullet>(); bullet && bullet->available) {
    bullet->enemyPosition = gun->Position();  // from the gun's muzzle, not from wherever it was last
    bullet->initialized = true;
  }
  // Advances even when the bullet was busy: that shot is dropped and the next call tries the
  // following one.
  ++bulletIndex;
}
