// Zorvik's static side: the run-wide plane state (upgrade levels, derived values, stars, weapon
// counts), read from and written to the two saved records. The plane object is in Zorvik.cpp.
#include "game/player/Zorvik.h"

#include <optional>

#include "engine/Content.h"
#include "engine/Settings.h"
#include "game/level/LevelGenerator.h"
#include "game/menus/MenuManager.h"
#include "game/player/PlaneRecords.h"

using namespace engine;

namespace {
// Stays empty until Tables() first needs it; a reference obtained from Tables() must not be kept
// across ResetStatics, which destroys the object behind it.
std::optional<UpgradeTables> tables;  // dropped by ResetStatics so a test's content root is honoured

// Tiers of one upgrade level for the enemy strength index.
constexpr int kTier2From = 4, kTier3From = 7;
// Levels up to 3 give 1, levels 4 to 6 give 2, and 7 or above give 3; a level of 0 still counts as
// 1.
int Tier(int level) { return level >= kTier3From ? 3 : level >= kTier2From ? 2 : 1; }

PlaneRecords::Sarma CurrentSarma() {
  // Values are matched by position, so the order must follow what PlaneRecords::Sarma expects; a
  // swapped pair of levels would be saved under each other's name.
  return {Zorvik::healthLvl, Zorvik::armorLvl,  Zorvik::mainGunLvl,     Zorvik::wingGunLvl,
          Zorvik::sideGunLvl, Zorvik::magnetLvl, Zorvik::shieldLvl,     Zorvik::doubleStarsLvl,
          Zorvik::laserLvl,  Zorvik::teslaLvl,  Zorvik::bladesLvl,     Zorvik::bombLvl};
}
PlaneRecords::Uzengije CurrentUzengije() {
  return {Zorvik::stars,          Zorvik::highScore,          Zorvik::laserWeaponNumber,
          Zorvik::teslaWeaponNumber, Zorvik::bladesWeaponNumber, Zorvik::bombWeaponNumber};
}
// Sets the levels only. Health, armor, damages and durations keep their old values until
// RefreshDerivedValues runs.
void Apply(const PlaneRecords::Sarma& r) {
  Zorvik::healthLvl = r.healthLvl;
  Zorvik::armorLvl = r.armorLvl;
  Zorvik::mainGunLvl = r.mainGunLvl;
  Zorvik::wingGunLvl = r.wingGunLvl;
  Zorvik::sideGunLvl = r.sideGunLvl;
  Zorvik::magnetLvl = r.magnetLvl;
  Zorvik::shieldLvl = r.shieldLvl;
  Zorvik::doubleStarsLvl = r.doubleStarsLvl;
  Zorvik::laserLvl = r.laserLvl;
  Zorvik::teslaLvl = r.teslaLvl;
  Zorvik::bladesLvl = r.bladesLvl;
  Zorvik::bombLvl = r.bombLvl;
}
// Overwrites the stars in memory, so any gathered since the last save are lost; that is why
// loading is limited to the start of a run.
void Apply(const PlaneRecords::Uzengije& r) {
  Zorvik::stars = r.stars;
  Zorvik::highScore = r.highScore;
  Zorvik::laserWeaponNumber = r.laserWeaponNumber;
  Zorvik::teslaWeaponNumber = r.teslaWeaponNumber;
  Zorvik::bladesWeaponNumber = r.bladesWeaponNumber;
  Zorvik::bombWeaponNumber = r.bombWeaponNumber;
}

// A new player's plane: the main menu's defaults; the best score starts at 0.
PlaneRecords::Sarma NewPlayerSarma() {
  using M = MenuManager;
  // Positional like CurrentSarma, and in the same order.
  return {M::defaultHealthLvl, M::defaultArmorLvl,  M::defaultMainGunLvl,     M::defaultWingGunLvl,
          M::defaultSideGunLvl, M::defaultMagnetLvl, M::defaultShieldLvl,     M::defaultDoubleStarsLvl,
          M::defaultLaserLvl,  M::defaultTeslaLvl,  M::defaultBladesLvl,     M::defaultBombLvl};
}
PlaneRecords::Uzengije NewPlayerUzengije() {
  using M = MenuManager;
  // The 0 sits in the high score's place, between the stars and the weapon counts.
  return {M::defaultStarsNumber,       0,
          M::defaultLaserWeaponNumber, M::defaultTeslaWeaponNumber,
          M::defaultBladesWeaponNumber, M::defaultBombWeaponNumber};
}

// Records are read only when a run starts (stage 1, or a checkpoint stage); later stages of a run
// keep what is in memory (health left, stars gathered).
bool IsRunStart() { return LevelGenerator::currentStage == 1 || LevelGenerator::checkpoint; }
}  // namespace

// Loads the tables on the first call and hands out the same object until ResetStatics, so a
// changed content root takes effect only after a reset.
const UpgradeTables& Zorvik::Tables() {
  if (!tables) tables = UpgradeTables::Load(Content::Root() + "/" + UpgradeTables::kResource);
  return *tables;
}

// Each record falls back on its own: with the levels missing but the stars present, the player
// gets default levels and keeps the stars. Callers must refresh the derived values afterwards.
bool Zorvik::LoadRecordsOrDefaults() {
  std::optional<PlaneRecords::Sarma> sarma = PlaneRecords::ReadSarma();
  std::optional<PlaneRecords::Uzengije> uzengije = PlaneRecords::ReadUzengije();
  Apply(sarma ? *sarma : NewPlayerSarma());
  Apply(uzengije ? *uzengije : NewPlayerUzengije());
  // True when at least one record was replaced by defaults, which tells the caller that there is
  // something new to save.
  return !sarma || !uzengije;
}

// The presence of the levels record alone decides what counts as a first launch. That branch
// ignores the stage, so the plane gets its state even when the game does not begin at a run start.
void Zorvik::LoadOrCreatePlaneState() {
  if (!Settings::HasKey(PlaneRecords::kSarmaKey)) {
    // First launch.
    LoadRecordsOrDefaults();
    // Has to follow the load, because every value is looked up by level.
    RefreshDerivedValues();
    SavePlaneState();
  } else {
    // In the middle of a run this returns at once and leaves the state as it is.
    InitialisePlaneState();
  }
  // Comes after both branches, since it sums the levels they settle.
  enemyLevelIndex = CalculateEnemyIndex();
}

void Zorvik::InitialisePlaneState() {
  if (!IsRunStart()) return;
  bool filledDefaults = LoadRecordsOrDefaults();
  // Also refills health and armor, which is harmless to progress only because later stages have
  // already returned above.
  RefreshDerivedValues();
  // Writes the filled-in defaults back so that the next run start finds both records.
  if (filledDefaults) SavePlaneState();
}

// Derived values are not part of the records; they are worked out again from the saved levels.
void Zorvik::SavePlaneState() { PlaneRecords::WriteBoth(CurrentSarma(), CurrentUzengije()); }

int Zorvik::CalculateEnemyIndex() {
  // Twelve tiers of 1 to 3 give an index from 12 to 36. With health at level 5, the main gun at 8
  // and the other ten at level 1, it is 2 + 3 + 10 = 15.
  return Tier(healthLvl) + Tier(armorLvl) + Tier(mainGunLvl) + Tier(wingGunLvl) + Tier(sideGunLvl) +
         Tier(magnetLvl) + Tier(shieldLvl) + Tier(doubleStarsLvl) + Tier(bombLvl) + Tier(teslaLvl) +
         Tier(laserLvl) + Tier(bladesLvl);
}

void Zorvik::RefreshDerivedValues() {
  const UpgradeTables& t = Tables();
  // Sets the current value along with the starting one, so a call during a stage would restore
  // lost health; the next line does the same for armor.
  health = healthStart = UpgradeTables::At(t.healthValues, healthLvl);
  armor = armorStart = UpgradeTables::At(t.armorValues, armorLvl);
  mainGunDamage = UpgradeTables::At(t.mainGunDamageValues, mainGunLvl);
  wingGunDamage = UpgradeTables::At(t.wingGunDamageValues, wingGunLvl);
  sideGunDamage = UpgradeTables::At(t.sideGunDamageValues, sideGunLvl);
  magnetDuration = UpgradeTables::At(t.magnetDurationValues, magnetLvl);
  shieldDuration = UpgradeTables::At(t.shieldDurationValues, shieldLvl);
  doubleStarsDuration = UpgradeTables::At(t.doubleStarsDurationValues, doubleStarsLvl);
  bombDamage = UpgradeTables::At(t.bombDamageValues, bombLvl);
  teslaDamage = UpgradeTables::At(t.teslaDamageValues, teslaLvl);
  laserDamage = UpgradeTables::At(t.laserDamageValues, laserLvl);
  bladesDamage = UpgradeTables::At(t.bladesDamageValues, bladesLvl);
}

// Leaves levels and stars at 0, not at a new player's defaults, so the plane state has to be
// loaded again before play.
void Zorvik::ResetStatics() {
  invulnerable = false;
  enemyLevelIndex = stars = score = highScore = 0;
  collectableNumber = enemiesKilledFromLastCollectable = 0;
  health = healthStart = armor = armorStart = 0;
  healthLvl = armorLvl = mainGunLvl = wingGunLvl = sideGunLvl = 0;
  mainGunDamage = wingGunDamage = sideGunDamage = 0;
  magnetLvl = shieldLvl = doubleStarsLvl = 0;
  bombLvl = teslaLvl = laserLvl = bladesLvl = 0;
  magnetDuration = shieldDuration = doubleStarsDuration = 0;
  bombDamage = teslaDamage = laserDamage = bladesDamage = 0;
  collectables.clear();
  lastGeneratedCollectable = generatedCollectable = 0;
  // These durations and the prices below come from constants, as RefreshDerivedValues does not set
  // them.
  teslaDuration = kTeslaDuration;
  laserDuration = kLaserDuration;
  bladesDuration = kBladesDuration;
  teslaWeaponPrice = kTeslaWeaponPrice;
  laserWeaponPrice = kLaserWeaponPrice;
  bladesWeaponPrice = kBladesWeaponPrice;
  bombWeaponPrice = kBombWeaponPrice;
  teslaWeaponNumber = laserWeaponNumber = bladesWeaponNumber = bombWeaponNumber = 0;
  numberOfKills = 0;
  allowedKeepPlayingNumber = kAllowedKeepPlayingNumber;
  tables.reset();
}
