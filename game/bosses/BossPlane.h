#pragma once
// The plane boss (stages 1, 4, 7, ...): small wing turrets and the tail gun in wave 1, the big wings'
// turrets and laser guns in wave 2, the main gun last. Its death plays "DeathAnimation" on the holder.
#include "engine/ClassBuilderFwd.h"
#include "game/bosses/BossVehicle.h"

class BossPlane : public BossVehicle {
 public:
  static constexpr int kPaintedSprites = 18;

  int smallWingTurretHealth = 0;
  int tailGunHealth = 0;
  int wingTurretSmallHealth = 0, wingTurretLargeHealth = 0;
  int wingLaserGunSmallHealth = 0, wingLaserGunLargeHealth = 0;

  static void Describe(engine::ClassBuilder<BossPlane>& c);

  void ColorThePlane(engine::Color c);

 protected:
  std::string_view MovementAnimation() const override { return "BossPlaneMovement1"; }
  void StopMovementSound() override;
  int PartFields(PartField* out) override;
  WaveSizes WaveSizesOf(int level) const override;
  bool IsPlane() const override { return true; }
  void Recolour(engine::Color c) override { ColorThePlane(c); }
};
