#pragma once
// The ship boss (stages 2, 5, 8, ...). The shared vehicle with its own part fields and wave sizes;
// its parts come with its own fight.
#include "engine/ClassBuilderFwd.h"
#include "game/bosses/BossVehicle.h"

class BossShip : public BossVehicle {
 public:
  int bottomGunHealth = 0;
  int turretBottomHealth = 0;
  int turretMiddleHealth = 0;
  int turretTopHealth = 0;
  int middleLaserGunHealth = 0;
  int mainGunHealth = 0;

  static void Describe(engine::ClassBuilder<BossShip>& c);

 protected:
  std::string_view MovementAnimation() const override { return "BossPlaneMovement1"; }
  void StartMovementSound() override;
  void StopMovementSound() override;
  int PartFields(PartField* out) override;
  WaveSizes WaveSizesOf(int level) const override;
};
