/*
 * Gives the shared vehicle code what is particular to the plane: the health fields of its parts,
 * the wave sizes for a level, the movement sound to stop and the sprites to tint. The sprites are
 * found by path, so the table has to follow the object tree of the plane. Apart from the health
 * fields, which PartFields exposes by address, these methods keep no state.
 */
#include "game/bosses/BossPlane.h"

#include "engine/ComponentTypes.h"
#include "game/audio_text/SoundManager.h"

using namespace engine;

namespace {
// The normal and the damaged sprite of every painted body part, so a part keeps its colour when it
// switches to its damaged look.
constexpr const char* kPainted[BossPlane::kPaintedSprites] = {
    "AnimationHolder/PlaneBodyHolder/PlaneBody",
    "AnimationHolder/PlaneBodyHolder/PlaneBodyDamaged",
    "AnimationHolder/PlaneWingLeftHolder/PlaneWing",
    "AnimationHolder/PlaneWingLeftHolder/PlaneWingDamaged",
    "AnimationHolder/PlaneWingLeftHolder/PlaneEngineLaserGunBigLeft/AnimationHolder/Normal/PlaneEngine",
    "AnimationHolder/PlaneWingLeftHolder/PlaneEngineLaserGunBigLeft/AnimationHolder/Damaged/PlaneEngineDamaged",
    "AnimationHolder/PlaneWingLeftHolder/PlaneEngineLaserGunSmallLeft/AnimationHolder/Normal/PlaneEngine",
    "AnimationHolder/PlaneWingLeftHolder/PlaneEngineLaserGunSmallLeft/AnimationHolder/Damaged/PlaneEngineDamaged",
    "AnimationHolder/PlaneWingRightHolder/PlaneWing",
    "AnimationHolder/PlaneWingRightHolder/PlaneWingDamaged",
    "AnimationHolder/PlaneWingRightHolder/PlaneEngineLaserGunBigRight/AnimationHolder/Normal/PlaneEngine",
    "AnimationHolder/PlaneWingRightHolder/PlaneEngineLaserGunBigRight/AnimationHolder/Damaged/PlaneEngineDamaged",
    "AnimationHolder/PlaneWingRightHolder/PlaneEngineLaserGunSmallRight/AnimationHolder/Normal/PlaneEngine",
    "AnimationHolder/PlaneWingRightHolder/PlaneEngineLaserGunSmallRight/AnimationHolder/Damaged/PlaneEngineDamaged",
    "AnimationHolder/PlaneWingSmallLeftHolder/Normal/PlaneWingSmall",
    "AnimationHolder/PlaneWingSmallLeftHolder/Damaged/PlaneWingDamaged",
    "AnimationHolder/PlaneWingSmallRightHolder/Normal/PlaneWingSmall",
    "AnimationHolder/PlaneWingSmallRightHolder/Damaged/PlaneWingDamaged",
};
}  // namespace

// DescribeVehicle registers what vehicles share, so only the plane's own health fields are added
// here.
void BossPlane::Describe(ClassBuilder<BossPlane>& c) {
  DescribeVehicle(c);
  c.Field("smallWingTurretHealth", &BossPlane::smallWingTurretHealth);
  c.Field("tailGunHealth", &BossPlane::tailGunHealth);
  c.Field("wingTurretSmallHealth", &BossPlane::wingTurretSmallHealth);
  c.Field("wingTurretLargeHealth", &BossPlane::wingTurretLargeHealth);
  c.Field("wingLaserGunSmallHealth", &BossPlane::wingLaserGunSmallHealth);
  c.Field("wingLaserGunLargeHealth", &BossPlane::wingLaserGunLargeHealth);
}

// Fills the caller's array, which must have room for seven entries, and returns that number. The
// entries point into this object, so a write through them changes the plane's health fields, and
// they must not be used after it is gone. The main gun is the only entry with the flag set.
int BossPlane::PartFields(PartField* out) {
  const PartField fields[] = {{&smallWingTurretHealth, 2, false},   {&tailGunHealth, 1, false},
                              {&wingTurretSmallHealth, 2, false},   {&wingTurretLargeHealth, 2, false},
                              {&wingLaserGunSmallHealth, 2, false}, {&wingLaserGunLargeHealth, 2, false},
                              {&mainGunHealth, 1, true}};
  int n = 0;
  for (const PartField& f : fields) out[n++] = f;
  return n;
}

// Any level other than 1 or 2 takes the default sizes, so the waves grow no further from level 3
// on, and 0 or a negative level also gets the largest set.
BossVehicle::WaveSizes BossPlane::WaveSizesOf(int level) const {
  switch (level) {
    case 1: return {2, 2, 1};
    case 2: return {3, 4, 2};
    default: return {3, 8, 4};
  }
}

// The movement sound loops, so it needs this explicit stop; without a sound manager there is
// nothing to do.
void BossPlane::StopMovementSound() {
  if (SoundManager* sound = SoundManager::Instance()) sound->Stop_BossPlaneMovement();
}

// The table has kPaintedSprites entries, now 18: nine normal and damaged pairs. List and constant
// must change together, because a constant larger than the list would leave null paths at the end
// for Tint.
void BossPlane::ColorThePlane(Color c) { Tint(kPainted, kPaintedSprites, c); }
