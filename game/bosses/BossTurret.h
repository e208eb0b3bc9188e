#pragma once
// What every bullet turret of a boss does: from the boss's activation it turns its gun towards the
// player every frame; once armed it fires bursts of aimed bullets (copies of its pool's templates),
// `burstLimit` shots `fireRate` apart, then a pause of `burstDelay`. Rate, burst and bullet speed go
// by the boss's variant. Kinds that rise from a hatch play `turretArrival` when armed and open
// fire a second later than the others.
#include "engine/ClassBuilderFwd.h"
#include "engine/Handle.h"
#include "engine/animation/Animation.h"
#include "engine/render/Renderer.h"
#include "game/bosses/BossPart.h"

class BossTurret : public BossPart {
 public:
  static constexpr float kTurnPerSecond = 200 * 100;  // degrees: in practice at once
  static constexpr float kFirstFireAfter = 1;
  static constexpr float kFirstFireAfterArrival = 2;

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
  engine::Ref<engine::Animation> turretArrival;           // kinds that rise from a hatch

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

  virtual int BaseHealth() const = 0;   // its vehicle's (raised) field for this kind
  virtual int DamageBonus() const = 0;  // 10, 20 or 30 on top of 10 per stage
  virtual bool Arrives() const { return false; }  // plays `turretArrival` when armed

  // The wing around a side turret turns to its damaged look; false when it already had.
  bool WingToDamaged();

  void StopFiring() override;
  void ShowHitFlash(bool on) override;

  template <class T>
  static void DescribeTurret(engine::ClassBuilder<T>& c) {
    DescribePart(c);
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
    c.template Field<engine::Ref<engine::Animation>>("turretArrival", &T::turretArrival);
    c.Op("TargetAndFire", static_cast<void (T::*)()>(&T::TargetAndFire));
    c.Op("FireAway", static_cast<void (T::*)()>(&T::FireAway));
    c.Op("Fire", static_cast<void (T::*)()>(&T::Fire));
    c.Op("FireBullet", static_cast<void (T::*)()>(&T::FireBullet));
    c.Op("ResetBurstCount", static_cast<void (T::*)()>(&T::ResetBurstCount));
  }
};
