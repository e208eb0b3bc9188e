#pragma once
// The tank boss's main gun: the plane's main gun with its own vehicle, arrival clip and harder
// shots;
// it explodes at its death. Its attacks and rhythm are the plane gun's.
#include "engine/ClassBuilderFwd.h"
#include "engine/Handle.h"
#include "game/bosses/BossTank.h"
#include "game/bosses/MainGun.h"

class TankMainGun : public MainGun {
 public:
  static constexpr const char* kArrivalTank = "MainGunArrivingAnimationTank";

  engine::Ref<BossTank> bossTank;  // (the plane gun's reference stays empty)

  static void Describe(engine::ClassBuilder<TankMainGun>& c);

 protected:
  BossVehicle* Vehicle() const override { return bossTank.get(); }
  const char* ArrivalState() const override { return kArrivalTank; }
  int RegularDamageBonus() const override { return 70; }
  bool Explodes() const override { return true; }
};
