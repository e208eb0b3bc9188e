#pragma once
// The plane boss's main gun, its last part. In waves 1 and 2 it cannot be hit and only peeks: every
// `fireInterval` it comes out (its clip may fire the regular shot then) and withdraws 2 s later. In
// wave 3 it stays out, fires the regular shot on a faster rhythm by the boss's level and, between
// those, the boss's unique weapon (through its fire event). Its death
// ends the fight: stars, the damaged look, the plane made safe, and the vehicle's destruction.
// While the player's plane has no health left it cannot die: further hits only flash it.
// The ship's and the tank's main guns are this gun with their own vehicle and their own numbers.
#include "engine/ClassBuilderFwd.h"
#include "engine/Handle.h"
#include "engine/animation/Animation.h"
#include "engine/render/Renderer.h"
#include "game/bosses/BossPart.h"
#include "game/bosses/BossPlanePart.h"

class MainGunFireEvent;

class MainGun : public BossPlanePart<BossPart> {
 public:
  static constexpr const char* kArrival = "MainGunArrivingAnimation";
  static constexpr int kMinStars = 25, kMaxStars = 36;  // 25 to 35 stars
  static constexpr float kWithdrawAfter = 2, kResetAfter = 2;
  static constexpr float kDestroyBossAfter = 0.15f;
  static constexpr float kThirdWaveFirstFire = 2;
  static constexpr float kFirstUniqueFire = 0.5f;

  engine::Ref<engine::Renderer> mainGunHit;
  engine::Ref<engine::SceneObject> bodyNormal, bodyDamaged;
  float initialFire = 17;
  float fireInterval = 7;
  engine::Ref<MainGunFireEvent> fireEvent;
  bool alwaysVisible = false;
  bool fired = false;
  int regularDamage = 0;

  static void Describe(engine::ClassBuilder<MainGun>& c);

  void Start() override;

  void FireAway();
  void MainGunFire();
  void MainGunInverse();
  void ResetAnimation();
  void CanFireAgainRegularAttack();
  void FireUniqueWeapon();
  void DestroyBoss();

  // Seconds between regular attacks in wave 3, by the boss's level.
  virtual float ThirdWaveInterval(int bossLevel) const;

 protected:
  virtual const char* ArrivalState() const { return kArrival; }
  virtual int AttacksBeforeThirdWave(int /*bossLevel*/) const { return 1; }
  virtual int RegularDamageBonus() const { return 40; }  // on top of 10 per stage
  virtual bool Explodes() const { return false; }        // activates `explosion` at its death

  // Everything but the vehicle reference, which each vehicle's gun names its own way.
  template <class T>
  static void DescribeMainGun(engine::ClassBuilder<T>& c) {
    DescribePart(c);
    c.template Field<engine::Ref<engine::Renderer>>("mainGunHit", &T::mainGunHit);
    c.template Field<engine::Ref<engine::SceneObject>>("bodyNormal", &T::bodyNormal);
    c.template Field<engine::Ref<engine::SceneObject>>("bodyDamaged", &T::bodyDamaged);
    c.template Field<float>("initialFire", &T::initialFire);
    c.template Field<float>("fireInterval", &T::fireInterval);
    c.template Field<bool>("alwaysVisible", &T::alwaysVisible);
    c.template Field<bool>("fired", &T::fired);
    c.template Field<int>("regularDamage", &T::regularDamage);
    c.Op("FireAway", static_cast<void (T::*)()>(&T::FireAway));
    c.Op("MainGunFire", static_cast<void (T::*)()>(&T::MainGunFire));
    c.Op("MainGunInverse", static_cast<void (T::*)()>(&T::MainGunInverse));
    c.Op("ResetAnimation", static_cast<void (T::*)()>(&T::ResetAnimation));
    c.Op("CanFireAgainRegularAttack", static_cast<void (T::*)()>(&T::CanFireAgainRegularAttack));
    c.Op("FireUniqueWeapon", static_cast<void (T::*)()>(&T::FireUniqueWeapon));
    c.Op("DestroyBoss", static_cast<void (T::*)()>(&T::DestroyBoss));
  }

  int Wave() const override { return 3; }
  bool Survives(int damage) const override;
  void OnHit(int damage) override;
  void OnDeath(int damage) override;
  void CountDown() override {}  // its death ends the fight instead
  void StopFiring() override;
  void DeathLook() override;
  void ShowHitFlash(bool on) override;

 private:
  engine::Animation* GunAnimation() const;
};
