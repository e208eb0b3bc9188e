#pragma once
// What every laser gun of a boss does: once armed it plays its firing clip every `laserInterval`
// seconds (the first after `laserInitialTime`), whose event fires the beam through its
// FireLaserEvent. Its beam deals 100. At its death a beam that is out is pulled back at once and
// switched off 0.75 s later.
#include "engine/ClassBuilderFwd.h"
#include "engine/Handle.h"
#include "game/bosses/BossPart.h"
#include "game/bosses/FireLaserEvent.h"

namespace engine {
class Animation;
}

class BossLaserGun : public BossPart {
 public:
  static constexpr int kBeamDamage = 100;
  static constexpr float kDisableAfter = 0.75f;

  engine::Ref<FireLaserEvent> laserEvent;
  float laserInterval = 7;
  float laserInitialTime = 2;

  void Start() override;

  void FireAway();
  void FireLaser();
  void LaserArrival();  // guns behind a door: it opens, then they fire
  void DisableLaser_JustInCase();

 protected:
  BossLaserGun() = default;
  BossLaserGun(const BossLaserGun&) = default;

  virtual int BaseHealth() const = 0;  // its vehicle's (raised) field for this kind
  virtual engine::Animation* FiringAnimation() const = 0;
  virtual engine::Animation* Door() const { return nullptr; }

  void StopFiring() override;
  // The repeated FireLaser: the first after `laserInitialTime`, then every `laserInterval`.
  void StartFiring();
  // The firing clip on the ancestor that many levels up.
  engine::Animation* AnimationAbove(int levels) const;

  template <class T>
  static void DescribeLaserGun(engine::ClassBuilder<T>& c) {
    DescribePart(c);
    c.template Field<engine::Ref<FireLaserEvent>>("laserEvent", &T::laserEvent);
    c.template Field<float>("laserInterval", &T::laserInterval);
    c.template Field<float>("laserInitialTime", &T::laserInitialTime);
    c.Op("FireAway", static_cast<void (T::*)()>(&T::FireAway));
    c.Op("FireLaser", static_cast<void (T::*)()>(&T::FireLaser));
    c.Op("LaserArrival", static_cast<void (T::*)()>(&T::LaserArrival));
    c.Op("DisableLaser_JustInCase", static_cast<void (T::*)()>(&T::DisableLaser_JustInCase));
  }
};
