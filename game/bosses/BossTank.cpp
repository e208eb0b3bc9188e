/*
 * Supplies what sets the tank apart from the other vehicle bosses: its movement sound, its part
 * health fields, its wave sizes and the sprites that take the boss colour. The overrides are hooks
 * declared by BossVehicle, so this code answers questions about the tank and does not run the
 * fight. PartFields passes out pointers to the health members that Describe registers by name, and
 * to the inherited mainGunHealth, so both routes lead to the same storage. The paint table holds
 * scene paths, and its length is fixed by kPaintedSprites in the header.
 */
#include "game/bosses/BossTank.h"

#include "engine/ComponentTypes.h"
#include "game/audio_text/SoundManager.h"

using namespace engine;

namespace {
// The normal and the damaged sprite of every painted body part, so a part keeps its colour when it
// switches to its damaged look.
constexpr const char* kPainted[BossTank::kPaintedSprites] = {
    "AnimationHolder/TankBodyHolder/Normal/ColorBossTankBody",
    "AnimationHolder/TankBodyHolder/Normal/ColorBossTankCockpit",
    "AnimationHolder/TankBodyHolder/Normal/ColorMainGun",
    "AnimationHolder/TankBodyHolder/Damaged/ColorBossTank_56",
    "AnimationHolder/TankBodyHolder/Damaged/ColorBossTank_63",
    "AnimationHolder/MainLaserRight/Normal/ColorBossTankEngine",
    "AnimationHolder/MainLaserRight/Damaged/ColorBossShipEngineDamaged",
    "AnimationHolder/MainLaserLeft/Normal/ColorBossTankEngine",
    "AnimationHolder/MainLaserLeft/Damaged/ColorBossShipEngineDamaged",
    "AnimationHolder/TurretUpper1HolderRight/AnimationHolder/Hatch/ColorBossTankSmallPart1",
    "AnimationHolder/TurretUpper1HolderRight/AnimationHolder/Hatch/ColorBossTankSmallPart2",
    "AnimationHolder/TurretUpper1HolderRight/AnimationHolder/Hatch/ColorBossTankSmallPart3",
    "AnimationHolder/TurretUpper1HolderRight/AnimationHolder/Hatch/ColorBossTankSmallPart4",
    "AnimationHolder/TurretUpper1HolderRight/AnimationHolder/Hatch/ColorBossTankSmallPart5",
    "AnimationHolder/TurretUpper1HolderRight/AnimationHolder/Hatch/ColorBossTankSmallPart6",
    "AnimationHolder/TurretUpper1HolderRight/AnimationHolder/Hatch/ColorBossTankSmallPart7",
    "AnimationHolder/TurretUpper1HolderRight/AnimationHolder/Hatch/ColorBossTankSmallPart8",
    "AnimationHolder/TurretUpper1HolderLeft/AnimationHolder/Hatch/ColorBossTankSmallPart1",
    "AnimationHolder/TurretUpper1HolderLeft/AnimationHolder/Hatch/ColorBossTankSmallPart2",
    "AnimationHolder/TurretUpper1HolderLeft/AnimationHolder/Hatch/ColorBossTankSmallPart3",
    "AnimationHolder/TurretUpper1HolderLeft/AnimationHolder/Hatch/ColorBossTankSmallPart4",
    "AnimationHolder/TurretUpper1HolderLeft/AnimationHolder/Hatch/ColorBossTankSmallPart5",
    "AnimationHolder/TurretUpper1HolderLeft/AnimationHolder/Hatch/ColorBossTankSmallPart6",
    "AnimationHolder/TurretUpper1HolderLeft/AnimationHolder/Hatch/ColorBossTankSmallPart7",
    "AnimationHolder/TurretUpper1HolderLeft/AnimationHolder/Hatch/ColorBossTankSmallPart8",
    "AnimationHolder/TurretLower1HolderRight/AnimationHolder/Hatch/ColorBossTankSmallPart1",
    "AnimationHolder/TurretLower1HolderRight/AnimationHolder/Hatch/ColorBossTankSmallPart2",
    "AnimationHolder/TurretLower1HolderRight/AnimationHolder/Hatch/ColorBossTankSmallPart3",
    "AnimationHolder/TurretLower1HolderRight/AnimationHolder/Hatch/ColorBossTankSmallPart4",
    "AnimationHolder/TurretLower1HolderRight/AnimationHolder/Hatch/ColorBossTankSmallPart5",
    "AnimationHolder/TurretLower1HolderRight/AnimationHolder/Hatch/ColorBossTankSmallPart6",
    "AnimationHolder/TurretLower1HolderRight/AnimationHolder/Hatch/ColorBossTankSmallPart7",
    "AnimationHolder/TurretLower1HolderRight/AnimationHolder/Hatch/ColorBossTankSmallPart8",
    "AnimationHolder/TurretLower1HolderLeft/AnimationHolder/Hatch/ColorBossTankSmallPart1",
    "AnimationHolder/TurretLower1HolderLeft/AnimationHolder/Hatch/ColorBossTankSmallPart2",
    "AnimationHolder/TurretLower1HolderLeft/AnimationHolder/Hatch/ColorBossTankSmallPart3",
    "AnimationHolder/TurretLower1HolderLeft/AnimationHolder/Hatch/ColorBossTankSmallPart4",
    "AnimationHolder/TurretLower1HolderLeft/AnimationHolder/Hatch/ColorBossTankSmallPart5",
    "AnimationHolder/TurretLower1HolderLeft/AnimationHolder/Hatch/ColorBossTankSmallPart6",
    "AnimationHolder/TurretLower1HolderLeft/AnimationHolder/Hatch/ColorBossTankSmallPart7",
    "AnimationHolder/TurretLower1HolderLeft/AnimationHolder/Hatch/ColorBossTankSmallPart8",
    "AnimationHolder/TankWheelUpRightHolder/TurretUpper2HolderRight/AnimationHolder/Hatch/ColorBossTankSmallPart1",
    "AnimationHolder/TankWheelUpRightHolder/TurretUpper2HolderRight/AnimationHolder/Hatch/ColorBossTankSmallPart2",
    "AnimationHolder/TankWheelUpRightHolder/TurretUpper2HolderRight/AnimationHolder/Hatch/ColorBossTankSmallPart3",
    "AnimationHolder/TankWheelUpRightHolder/TurretUpper2HolderRight/AnimationHolder/Hatch/ColorBossTankSmallPart4",
    "AnimationHolder/TankWheelUpRightHolder/TurretUpper2HolderRight/AnimationHolder/Hatch/ColorBossTankSmallPart5",
    "AnimationHolder/TankWheelUpRightHolder/TurretUpper2HolderRight/AnimationHolder/Hatch/ColorBossTankSmallPart6",
    "AnimationHolder/TankWheelUpRightHolder/TurretUpper2HolderRight/AnimationHolder/Hatch/ColorBossTankSmallPart7",
    "AnimationHolder/TankWheelUpRightHolder/TurretUpper2HolderRight/AnimationHolder/Hatch/ColorBossTankSmallPart8",
    "AnimationHolder/TankWheelUpLeftHolder/TurretUpper2HolderLeft/AnimationHolder/Hatch/ColorBossTankSmallPart1",
    "AnimationHolder/TankWheelUpLeftHolder/TurretUpper2HolderLeft/AnimationHolder/Hatch/ColorBossTankSmallPart2",
    "AnimationHolder/TankWheelUpLeftHolder/TurretUpper2HolderLeft/AnimationHolder/Hatch/ColorBossTankSmallPart3",
    "AnimationHolder/TankWheelUpLeftHolder/TurretUpper2HolderLeft/AnimationHolder/Hatch/ColorBossTankSmallPart4",
    "AnimationHolder/TankWheelUpLeftHolder/TurretUpper2HolderLeft/AnimationHolder/Hatch/ColorBossTankSmallPart5",
    "AnimationHolder/TankWheelUpLeftHolder/TurretUpper2HolderLeft/AnimationHolder/Hatch/ColorBossTankSmallPart6",
    "AnimationHolder/TankWheelUpLeftHolder/TurretUpper2HolderLeft/AnimationHolder/Hatch/ColorBossTankSmallPart7",
    "AnimationHolder/TankWheelUpLeftHolder/TurretUpper2HolderLeft/AnimationHolder/Hatch/ColorBossTankSmallPart8",
    "AnimationHolder/WingRightHolder/Normal/ColorBossTankWing",
    "AnimationHolder/WingRightHolder/Damaged/ColorBossTankWingDamaged",
    "AnimationHolder/WingLefttHolder/Normal/ColorBossTankWing",
    "AnimationHolder/WingLefttHolder/Damaged/ColorBossTankWingDamaged",
    "AnimationHolder/CannonHolder/CannonBase/CannonNormal/Cannon/ColorCanonBody1",
    "AnimationHolder/CannonHolder/CannonBase/CannonNormal/Cannon/ColorCanonBody1/ColorCanonBody2",
    "AnimationHolder/CannonHolder/CannonBase/CannonDamaged/ColorCanonBodyDamaged",
    "AnimationHolder/TankWheelDownLeftHolder/ColorWheelMetal1",
    "AnimationHolder/TankWheelDownLeftHolder/ColorWheelMetal2",
    "AnimationHolder/TankWheelDownLeftHolder/ColorWheelMetal3",
    "AnimationHolder/TankWheelDownLeftHolder/ColorBumper",
    "AnimationHolder/TankWheelDownLeftHolder/ColorBumperShadow",
    "AnimationHolder/TankWheelDownRightHolder/ColorWheelMetal1",
    "AnimationHolder/TankWheelDownRightHolder/ColorWheelMetal2",
    "AnimationHolder/TankWheelDownRightHolder/ColorWheelMetal3",
    "AnimationHolder/TankWheelDownRightHolder/ColorBumper",
    "AnimationHolder/TankWheelDownRightHolder/ColorBumperShadow",
    "AnimationHolder/TankWheelUpRightHolder/ColorWheelMetal1",
    "AnimationHolder/TankWheelUpRightHolder/ColorWheelMetal2",
    "AnimationHolder/TankWheelUpRightHolder/ColorWheelMetal3",
    "AnimationHolder/TankWheelUpRightHolder/ColorBumper",
    "AnimationHolder/TankWheelUpRightHolder/ColorBumperShadow",
    "AnimationHolder/TankWheelUpLeftHolder/ColorWheelMetal1",
    "AnimationHolder/TankWheelUpLeftHolder/ColorWheelMetal2",
    "AnimationHolder/TankWheelUpLeftHolder/ColorWheelMetal3",
    "AnimationHolder/TankWheelUpLeftHolder/ColorBumper",
    "AnimationHolder/TankWheelUpLeftHolder/ColorBumperShadow",
};
}  // namespace

// Each string names the member beside it, and the two are tied together only here: renaming a
// member leaves the registered name as it was. mainGunHealth has no line because it belongs to
// BossVehicle, although PartFields lists it.
void BossTank::Describe(ClassBuilder<BossTank>& c) {
  // The vehicle's registration is a separate call; dropping it would leave this method describing
  // just the five tank fields below.
  DescribeVehicle(c);
  c.Field("cannonHealth", &BossTank::cannonHealth);
  c.Field("turretBottomHealth", &BossTank::turretBottomHealth);
  c.Field("turretMiddleHealth", &BossTank::turretMiddleHealth);
  c.Field("turretTopHealth", &BossTank::turretTopHealth);
  c.Field("laserGunHealth", &BossTank::laserGunHealth);
}

// The null test makes a missing SoundManager a quiet no-op. The sound is the tank's own, so a
// change of sound here has to be made in StopMovementSound as well.
void BossTank::StartMovementSound() {
  if (SoundManager* sound = SoundManager::Instance()) sound->Play_BossTankMovement();
}

// Keeps no record of whether the sound was started: the stop request is passed on at each call, as
// long as a SoundManager exists.
void BossTank::StopMovementSound() {
  if (SoundManager* sound = SoundManager::Instance()) sound->Stop_BossTankMovement();
}

// Copies one row for each kind of tank part into the caller's array and returns the number of
// rows. The array is not measured here, so it must have room for six entries. Each row carries the
// address of a member of this very boss: a value written through it changes the health field
// itself, and the address is good only while the boss exists.
int BossTank::PartFields(PartField* out) {
  // A new kind of part needs a row here as well as a member and a line in Describe. The caller
  // receives the rows in this order. The turret and laser rows carry 2, the cannon and the main
  // gun carry 1, and the main gun's row is the only one flagged true.
  const PartField fields[] = {{&cannonHealth, 1, false},
                              {&turretBottomHealth, 2, false},
                              {&turretMiddleHealth, 2, false},
                              {&turretTopHealth, 2, false},
                              {&laserGunHealth, 2, false},
                              {&mainGunHealth, 1, true}};
  // Serves as the next free slot and, after the loop, as the result: six rows fill out[0] to
  // out[5] and leave n at 6, so the count follows the table when a row is added.
  int n = 0;
  for (const PartField& f : fields) out[n++] = f;
  return n;
}

// Picks three sizes by variant. Only the middle one keeps growing, 3, 5, 7; the first stays at 2,
// and the last goes from 1 to 2 and stays there. The sums are 6, 9 and 11.
BossVehicle::WaveSizes BossTank::WaveSizesOf(int level) const {
  switch (level) {
    case 1: return {2, 3, 1};
    case 2: return {2, 5, 2};
    // Takes variant 3 and also a level outside 1 to 3, so level 0 gets the largest sizes, not the
    // smallest.
    default: return {2, 7, 2};
  }
}

// Paints the whole table in one go, normal and damaged sprites alike. The count passed is the
// declared size of the array, not a tally of its entries: with fewer than 84 paths the rest would
// be null pointers handed to Tint, while an 85th path would not compile.
void BossTank::ColorTheTank(Color c) { Tint(kPainted, kPaintedSprites, c); }
