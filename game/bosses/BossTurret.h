#pragma once
// What every bullet turret of a boss does: from the boss's activation it turns its gun towards the
// player every frame; once armed it fires bursts of aimed bullets (copies of its pool's templates),
// `burstLimit` shots `fireRate` apart, then a pause of `burstDelay`. Rate, burst and bullet speed go
// by the boss's variant.
#include "engine/ClassBuilderFwd.h"
#include "engine/Handle.h"
#include "engine/render/Renderer.h"
#include "game/bosses/BossPlanePart.h"

class BossTurret : public BossPlanePart {
 public:
  static constexpr float kTurnPerSecond = 200 * 100;  // degrees: in practice at once
  static constexpr float kFirstFireAfter = 1;

  engine::Ref<engine::SceneObject> turretGun;   // turns; shots start at it
  engine::Ref<engine::SceneObject> bulletPool;  // its children are the bullet templates
  int bulletIndex = 0;
  float fireRate = 0.4f;
  float fireRateCounter = 0;
  int burstCount = 0;
  int burstLimit = 5;
  bool alreadyInvokedReset = false;
  float burstDelay = 3.5f;
  engine::Ref<engine::Renderer> turretHit, wingHit;       // the hit flash
  engine::Ref<engine::Renderer> damagedTurret;            // drawn at its death
  engine::Ref<engine::Renderer> normalWing, damagedWing;  // the wing around it

  void Start() override;
  void Update() override;  // TargetAndFire

  void TargetAndFire();
  void FireAway();
  void Fire();
  void FireBullet();
  void ResetBurstCount();

  // The gun's turn (degrees about the screen axis) that points its downward axis from `from` at `to`.
  static float AimAngle(engine::Vector3 from, engine::Vector3 to);

 protected:
  BossTurret() = default;
  BossTurret(const BossTurret&) = default;

  virtual int BaseHealth(const BossPlane& plane) const = 0;
  virtual int DamageBonus() const = 0;  // 10, 20 or 30 on top of 10 per stage

  void StopFiring() override;
  void ShowHitFlash(bool on) override;

  template <class T>
  static void DescribeTurret(engine::ClassBuilder<T>& c) {
    DescribePlanePart(c);
    c.template Field<engine::Ref<engine::SceneObject>>("turretGun", &T::turretGun);
    c.template Field<engine::Ref<engine::SceneObject>>("bulletPool", &T::bulletPool);
    c.template Field<int>("bulletIndex", &T::bulletIndex);
    c.template Field<float>("fireRate", &T::fireRate);
    c.template Field<float>("fireRateCounter", &T::fireRateCounter);
    c.template Field<int>("burstCount", &T::burstCount);
    c.template Field<int>("burstLimit", &T::burstLimit);
    c.template Field<bool>("alreadyInvokedReset", &T::alreadyInvokedReset);
    c.template Field<float>("burstDelay", &T::burstDelay);
    c.template Field<engine::Ref<engine::Renderer>>("turretHit", &T::turretHit);
    c.template Field<engine::Ref<engine::Renderer>>("wingHit", &T::wingHit);
    c.template Field<engine::Ref<engine::Renderer>>("damagedTurret", &T::damagedTurret);
    c.template Field<engine::Ref<engine::Renderer>>("normalWing", &T::normalWing);
    c.template Field<engine::Ref<engine::Renderer>>("damagedWing", &T::damagedWing);
    c.Op("TargetAndFire", static_cast<void (T::*)()>(&T::TargetAndFire));
    c.Op("FireAway", static_cast<void (T::*)()>(&T::FireAway));
    c.Op("Fire", static_cast<void (T::*)()>(&T::Fire));
    c.Op("FireBullet", static_cast<void (T::*)()>(&T::FireBullet));
    c.Op("ResetBurstCount", static_cast<void (T::*)()>(&T::ResetBurstCount));
  }
};
