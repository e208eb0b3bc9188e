#pragma once
// What every laser gun of a boss does: once armed it plays its firing clip every `laserInterval`
// seconds (the first after `laserInitialTime`), whose event fires the beam through its
// FireLaserEvent. Its beam deals 100. At its death a beam that is out is pulled back at once and
// switched off 0.75 s later.
#include "engine/ClassBuilderFwd.h"
#include "engine/Handle.h"
#include "game/bosses/BossPlanePart.h"
#include "game/bosses/FireLaserEvent.h"

namespace engine {
class Animation;
}

class BossLaserGun : public BossPlanePart {
 public:
  static constexpr int kBeamDamage = 100;
  static constexpr float kDisableAfter = 0.75f;

  engine::Ref<FireLaserEvent> laserEvent;
  float laserInterval = 7;
  float laserInitialTime = 2;

  void Start() override;

  void FireAway();
  void FireLaser();
  void DisableLaser_JustInCase();

 protected:
  BossLaserGun() = default;
  BossLaserGun(const BossLaserGun&) = default;

  virtual int BaseHealth(const BossPlane& plane) const = 0;
  virtual engine::Animation* FiringAnimation() const = 0;

  void StopFiring() override;

  template <class T>
  static void DescribeLaserGun(engine::ClassBuilder<T>& c) {
    DescribePlanePart(c);
    c.template Field<engine::Ref<FireLaserEvent>>("laserEvent", &T::laserEvent);
    c.template Field<float>("laserInterval", &T::laserInterval);
    c.template Field<float>("laserInitialTime", &T::laserInitialTime);
    c.Op("FireAway", static_cast<void (T::*)()>(&T::FireAway));
    c.Op("FireLaser", static_cast<void (T::*)()>(&T::FireLaser));
    c.Op("DisableLaser_JustInCase", static_cast<void (T::*)()>(&T::DisableLaser_JustInCase));
  }
};
