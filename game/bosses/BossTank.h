#pragma once
// The tank boss (stages 3, 6, 9, ...). The shared vehicle with its own part fields and wave sizes.
#include "engine/ClassBuilderFwd.h"
#include "game/bosses/BossVehicle.h"

class BossTank : public BossVehicle {
 public:
  static constexpr int kPaintedSprites = 84;

  int cannonHealth = 0;
  int turretBottomHealth = 0;
  int turretMiddleHealth = 0;
  int turretTopHealth = 0;
  int laserGunHealth = 0;

  static void Describe(engine::ClassBuilder<BossTank>& c);

  void ColorTheTank(engine::Color c);

 protected:
  std::string_view MovementAnimation() const override { return "TankMovement"; }
  void StartMovementSound() override;
  void StopMovementSound() override;
  int PartFields(PartField* out) override;
  WaveSizes WaveSizesOf(int level) const override;
  void Recolour(engine::Color c) override { ColorTheTank(c); }
};
