/*
 * Supplies what sets the ship apart from the shared vehicle: its movement sound, part health
 * fields, wave sizes and painted sprites. PartFields exposes the same health members that Describe
 * registers, plus mainGunHealth from BossVehicle. ColorTheShip hands the path table to Tint, with
 * kPaintedSprites from the header as its length.
 */
#include "game/bosses/BossShip.h"

#include "engine/ComponentTypes.h"
#include "game/audio_text/SoundManager.h"

using namespace engine;

namespace {
// The normal and the damaged sprite of every painted body part, so a part keeps its colour when it
// switches to its damaged look.
constexpr const char* kPainted[BossShip::kPaintedSprites] = {
    "AnimationHolder/ShipBodyHolder/BossShipBodyHolder/Normal/ColorBossShipPart1",
    "AnimationHolder/ShipBodyHolder/BossShipBodyHolder/Normal/ColorBossShipPart4",
    "AnimationHolder/ShipBodyHolder/BossShipBodyHolder/Normal/ColorBossShipPart44",
    "AnimationHolder/ShipBodyHolder/BossShipBodyHolder/Normal/ColorBossShipPart5",
    "AnimationHolder/ShipBodyHolder/BossShipBodyHolder/Normal/ColorBossShipPart6",
    "AnimationHolder/ShipBodyHolder/BossShipBodyHolder/Normal/ColorBossShipPart7",
    "AnimationHolder/ShipBodyHolder/BossShipBodyHolder/Normal/ColorBossShipPart8",
    "AnimationHolder/ShipBodyHolder/BossShipBodyHolder/Damaged/ColorBossShipPart1Damaged",
    "AnimationHolder/TurretUpperHolderRight/AnimationHolder/Hatch/ColorBossShipSmallPart1",
    "AnimationHolder/TurretUpperHolderRight/AnimationHolder/Hatch/ColorBossShipSmallPart2",
    "AnimationHolder/TurretUpperHolderRight/AnimationHolder/Hatch/ColorBossShipSmallPart3",
    "AnimationHolder/TurretUpperHolderRight/AnimationHolder/Hatch/ColorBossShipSmallPart4",
    "AnimationHolder/TurretUpperHolderRight/AnimationHolder/Hatch/ColorBossShipSmallPart5",
    "AnimationHolder/TurretUpperHolderRight/AnimationHolder/Hatch/ColorBossShipSmallPart6",
    "AnimationHolder/TurretUpperHolderRight/AnimationHolder/Hatch/ColorBossShipSmallPart7",
    "AnimationHolder/TurretUpperHolderRight/AnimationHolder/Hatch/ColorBossShipSmallPart8",
    "AnimationHolder/TurretUpperHolderLeft/AnimationHolder/Hatch/ColorBossShipSmallPart1",
    "AnimationHolder/TurretUpperHolderLeft/AnimationHolder/Hatch/ColorBossShipSmallPart2",
    "AnimationHolder/TurretUpperHolderLeft/AnimationHolder/Hatch/ColorBossShipSmallPart3",
    "AnimationHolder/TurretUpperHolderLeft/AnimationHolder/Hatch/ColorBossShipSmallPart4",
    "AnimationHolder/TurretUpperHolderLeft/AnimationHolder/Hatch/ColorBossShipSmallPart5",
    "AnimationHolder/TurretUpperHolderLeft/AnimationHolder/Hatch/ColorBossShipSmallPart6",
    "AnimationHolder/TurretUpperHolderLeft/AnimationHolder/Hatch/ColorBossShipSmallPart7",
    "AnimationHolder/TurretUpperHolderLeft/AnimationHolder/Hatch/ColorBossShipSmallPart8",
    "AnimationHolder/MainLaser/AnimationHolder/LaserHolder/Normal/ColorBossShipEngine",
    "AnimationHolder/MainLaser/AnimationHolder/LaserHolder/Damaged/ColorBossShipEngineDamaged",
    "AnimationHolder/LaserRightHolder/Normal/ColorBossShipEngine",
    "AnimationHolder/LaserRightHolder/Damaged/ColorBossShipEngineDamaged",
    "AnimationHolder/LaserLeftHolder/Normal/ColorBossShipEngine",
    "AnimationHolder/LaserLeftHolder/Damaged/ColorBossShipEngineDamaged",
    "AnimationHolder/RightWingHolder/Normal/ColorBossShipPart3",
    "AnimationHolder/RightWingHolder/Normal/ColorBossShipPart9",
    "AnimationHolder/RightWingHolder/Damaged/ColorBossShipPart3Damaged",
    "AnimationHolder/LeftWingHolder/Normal/ColorBossShipPart3",
    "AnimationHolder/LeftWingHolder/Normal/ColorBossShipPart9",
    "AnimationHolder/LeftWingHolder/Damaged/ColorBossShipPart3Damaged",
};
}  // namespace

// Registers the vehicle's fields through DescribeVehicle, then the ship's five. The string and the
// member pointer are tied together only here, so a renamed member keeps its old registered name
// until the string changes too.
void BossShip::Describe(ClassBuilder<BossShip>& c) {
  DescribeVehicle(c);
  c.Field("bottomGunHealth", &BossShip::bottomGunHealth);
  c.Field("turretBottomHealth", &BossShip::turretBottomHealth);
  c.Field("turretMiddleHealth", &BossShip::turretMiddleHealth);
  c.Field("turretTopHealth", &BossShip::turretTopHealth);
  c.Field("middleLaserGunHealth", &BossShip::middleLaserGunHealth);
}

// With no SoundManager the call does nothing. StopMovementSound has to name the same sound, or the
// one started here would play on.
void BossShip::StartMovementSound() {
  if (SoundManager* sound = SoundManager::Instance()) sound->Play_BossShipMovement();
}

void BossShip::StopMovementSound() {
  if (SoundManager* sound = SoundManager::Instance()) sound->Stop_BossShipMovement();
}

// Fills the caller's array, which must have room for six rows, and returns the row count. The rows
// hold addresses of this boss's own members, so a write through one changes the ship's health
// field, and they are valid only while the boss exists.
int BossShip::PartFields(PartField* out) {
  // The main gun comes last and is the only row flagged true. A new part kind needs a row here
  // besides its member and its line in Describe.
  const PartField fields[] = {{&bottomGunHealth, 1, false},
                              {&turretBottomHealth, 2, false},
                              {&turretMiddleHealth, 2, false},
                              {&turretTopHealth, 2, false},
                              {&middleLaserGunHealth, 2, false},
                              {&mainGunHealth, 1, true}};
  int n = 0;
  for (const PartField& f : fields) out[n++] = f;
  return n;
}

// Chooses the sizes by variant: the sums rise from 5 to 9 to 12. The default branch takes 3 and
// also a level outside 1 to 3, so level 0 gets {3, 6, 3}.
BossVehicle::WaveSizes BossShip::WaveSizesOf(int level) const {
  switch (level) {
    case 1: return {2, 2, 1};
    case 2: return {3, 4, 2};
    default: return {3, 6, 3};
  }
}

// Normal and damaged sprites are tinted in the same call, so hidden ones must be in the table too.
void BossShip::ColorTheShip(Color c) { Tint(kPainted, kPaintedSprites, c); }
