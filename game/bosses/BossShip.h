/*
 * Declares the ship's health fields and the hooks through which the shared vehicle code reaches
 * its sounds, part fields, wave sizes and paint.
 */
#pragma once
// The ship boss (stages 2, 5, 8, ...). The shared vehicle with its own part fields and wave sizes.
#include "engine/ClassBuilderFwd.h"
#include "game/bosses/BossVehicle.h"

class BossShip : public BossVehicle {
 public:
  // Sizes the path table in the source file; change it together with the entries, since a shorter
  // list leaves null paths at the end.
  static constexpr int kPaintedSprites = 36;

  // Zero is only the starting value; Describe registers these five fields by name.
  int bottomGunHealth = 0;
  int turretBottomHealth = 0;
  int turretMiddleHealth = 0;
  int turretTopHealth = 0;
  int middleLaserGunHealth = 0;

  static void Describe(engine::ClassBuilder<BossShip>& c);

  void ColorTheShip(engine::Color c);

 protected:
  std::string_view MovementAnimation() const override { return "BossPlaneMovement1"; }
  void StartMovementSound() override;
  void StopMovementSound() override;
  int PartFields(PartField* out) override;
  WaveSizes WaveSizesOf(int level) const override;
  void Recolour(engine::Color c) override { ColorTheShip(c); }
};
