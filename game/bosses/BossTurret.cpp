/*
 * Drives a turret from set-up to its last shot. Start fixes health, burst figures and damage,
 * Update aims, and FireAway starts a repeating Fire timer that keeps ticking through the pauses.
 * Fire and ResetBurstCount share burstCount and alreadyInvokedReset. Start has to run before
 * FireAway, which hands fireRate to the timer.
 */
#include "game/bosses/BossTurret.h"

#include <cmath>

#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/animation/Animation.h"
#include "engine/render/Renderer.h"
#include "game/bosses/BossVehicle.h"
#include "game/bosses/SmallWingTurretBullet.h"
#include "game/level/EnemyDamage.h"
#include "game/level/LevelGenerator.h"
#include "game/player/PlaneManager.h"

using namespace engine;

namespace {
struct BurstTable {
  float fireRate, burstDelay;
  int burstLimit;
  float bulletSpeed;
};
constexpr BurstTable kByLevel[] = {{0.4f, 3.5f, 5, 5}, {0.2f, 2.5f, 5, 10}, {0.2f, 2.5f, 10, 10}};
}  // namespace

void BossTurret::Start() {
  const BossVehicle* boss = StartedVehicle();
  if (!boss) return;
  TakeHealth(BaseHealth());
  if (boss->bossLevel >= 1 && boss->bossLevel <= 3) {
    const BurstTable& t = kByLevel[boss->bossLevel - 1];
    fireRate = t.fireRate;
    burstDelay = t.burstDelay;
    burstLimit = t.burstLimit;
    // Static, so it sets the speed for the bullets of other turrets too; a level outside 1 to 3
    // leaves it alone.
    SmallWingTurretBullet::speed = t.bulletSpeed;
  }
  damage = 10 * LevelGenerator::currentStage + DamageBonus();
}

float BossTurret::AimAngle(Vector3 from, Vector3 to) {
  const Vector3 d = to - from;
  // The 90 makes straight down zero: for d = (0, -5) atan2 gives -90, and the result is 0.
  return std::atan2(d.y, d.x) * 180 / 3.14159265358979f + 90;
}

void BossTurret::Update() { TargetAndFire(); }

void BossTurret::TargetAndFire() {
  SceneObject* gun = turretGun.get();
  const PlaneManager* player = PlaneManager::Instance();
  if (!gun || !player) return;
  const float target = AimAngle(gun->Position(), player->Object()->Position());
  const float current = gun->EulerAngles().z;
  // Takes the short way round: from 10 to 350 the turn is -20, not 340.
  float turn = std::remainder(target - current, 360.0f);
  const float most = kTurnPerSecond * Time::deltaTime;
  if (std::fabs(turn) > most) turn = turn > 0 ? most : -most;
  gun->SetEulerAngles({0, 0, current + turn});
}

void BossTurret::FireAway() {
  if (!Arrives()) {
    InvokeRepeating("Fire", kFirstFireAfter, fireRate);
    return;
  }
  if (Animation* a = turretArrival.get()) a->Play();
  InvokeRepeating("Fire", kFirstFireAfterArrival, fireRate);
}

// With 5 shots, 0.4 and 3.5, shots fall at about 1.0 to 2.6 s, the tick at 3.0 books the reset for
// 6.5, and firing resumes at 6.6. The flag keeps the ticks between from booking more resets.
void BossTurret::Fire() {
  fireRateCounter = 0;
  if (burstCount < burstLimit) {
    FireBullet();
    burstCount += 1;
  } else if (!alreadyInvokedReset) {
    Invoke("ResetBurstCount", burstDelay);
    alreadyInvokedReset = true;
  }
  fireRateCounter += Time::deltaTime;
}

void BossTurret::ResetBurstCount() {
  if (burstCount >= burstLimit) {
    burstCount = 0;
    alreadyInvokedReset = false;
  }
}

void BossTurret::FireBullet() {
  const SceneObject* pool = bulletPool.get();
  const SceneObject* gun = turretGun.get();
  if (!pool || pool->ChildCount() == 0 || !gun) return;
  if (bulletIndex >= pool->ChildCount()) bulletIndex = 0;
  // The copy is made before its bullet is checked, so a rejected one must be destroyed. Damage is
  // set before activation.
  SceneObject* shot = World::Instantiate(*pool->Child(bulletIndex), gun->Position(), Quaternion::Identity());
  if (auto* hurt = shot->GetComponent<EnemyDamage>()) hurt->damage = damage;
  auto* bullet = shot->GetComponent<SmallWingTurretBullet>();
  if (!bullet || !bullet->available) {
    World::Destroy(shot);
    return;
  }
  bullet->available = false;
  bullet->damage = damage;
  shot->SetActive(true);
  bullet->FireBullet();
}

void BossTurret::StopFiring() {
  CancelInvoke("Fire");
  CancelInvoke("ResetBurstCount");
}

void BossTurret::ShowHitFlash(bool on) {
  Draw(turretHit, on);
  Draw(wingHit, on);
}

// The normal wing's drawn state is the record: of two turrets sharing a wing, only the first gets
// true.
bool BossTurret::WingToDamaged() {
  const Renderer* wing = normalWing.get();
  if (!wing || !wing->Enabled()) return false;
  Draw(normalWing, false);
  Draw(damagedWing, true);
  return true;
}
