#pragma once
// The ship boss's main gun: the plane's main gun with its own vehicle, arrival clip and harder
// shots;
// it explodes at its death. Before wave 3 it fires one shot an attack per level (1, 2 or 3), one
// once armed; its wave-3 rhythm is slower.
#include "engine/ClassBuilderFwd.h"
#include "engine/Handle.h"
#include "game/bosses/BossShip.h"
#include "game/bosses/MainGun.h"

class ShipMainGun : public MainGun {
 public:
  static constexpr const char* kArrivalShip = "MainGunArrivingAnimationShip";

  engine::Ref<BossShip> bossShip;  // (the plane gun's reference stays empty)

  static void Describe(engine::ClassBuilder<ShipMainGun>& c);

 protected:
  BossVehicle* Vehicle() const override { return bossShip.get(); }
  const char* ArrivalState() const override { return kArrivalShip; }
  int RegularDamageBonus() const override { return 70; }
  bool Explodes() const override { return true; }
  int AttacksBeforeThirdWave(int bossLevel) const override { return bossLevel == 3 ? 3 : bossLevel == 2 ? 2 : 1; }
  float ThirdWaveInterval(int bossLevel) const override { return bossLevel == 1 ? 4 : bossLevel == 2 ? 3.5f : 3; }
};
