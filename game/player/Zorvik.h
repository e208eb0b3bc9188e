#pragma once
// The player's plane. Its static side is the run-wide plane state, which outlives scene loads:
// upgrade levels, the values derived from them through the upgrade tables, stars, score, best score,
// special-weapon counts and the power-up drop bookkeeping, saved in the records "Sarma" and
// "Uzengije" (PlaneRecords). Its instance side is the plane object in a stage scene.
#include <vector>

#include "engine/Component.h"
#include "engine/ComponentTypes.h"
#include "engine/Singleton.h"
#include "game/player/UpgradeTables.h"

class Zorvik : public engine::Component, public engine::Singleton<Zorvik> {
 public:
  // ---- static side: run-wide plane state ----
  static inline int enemyLevelIndex = 0;  // CalculateEnemyIndex(); enemy wave choice reads it
  static inline int stars = 0;
  static inline int score = 0;      // this run
  static inline int highScore = 0;  // best ever
  static inline int collectableNumber = 0;                 // kills needed before the next power-up drop
  static inline int enemiesKilledFromLastCollectable = 0;  // kills since the last drop
  static inline int health = 0, healthStart = 0;  // current, and full for this run
  static inline int armor = 0, armorStart = 0;
  static inline int healthLvl = 0, armorLvl = 0, mainGunLvl = 0, wingGunLvl = 0, sideGunLvl = 0;  // 0 to 10
  static inline int mainGunDamage = 0, wingGunDamage = 0, sideGunDamage = 0;  // per bullet
  static inline int magnetLvl = 0, shieldLvl = 0, doubleStarsLvl = 0;
  static inline int bombLvl = 0, teslaLvl = 0, laserLvl = 0, bladesLvl = 0;
  static inline float magnetDuration = 0, shieldDuration = 0, doubleStarsDuration = 0;  // seconds
  static inline int bombDamage = 0, teslaDamage = 0, laserDamage = 0, bladesDamage = 0;
  static inline std::vector<int> collectables;  // power-up kinds that may drop, 1 to 5
  static inline int lastGeneratedCollectable = 0;  // index into collectables of the last drop
  static inline int generatedCollectable = 0;      // index into collectables of the current drop
  static constexpr float kTeslaDuration = 3, kLaserDuration = 5, kBladesDuration = 7;  // seconds
  static inline float teslaDuration = kTeslaDuration;
  static inline float laserDuration = kLaserDuration;
  static inline float bladesDuration = kBladesDuration;
  static constexpr int kTeslaWeaponPrice = 400, kLaserWeaponPrice = 400, kBladesWeaponPrice = 200,
                       kBombWeaponPrice = 600;  // stars, bought during play
  static inline int teslaWeaponPrice = kTeslaWeaponPrice;
  static inline int laserWeaponPrice = kLaserWeaponPrice;
  static inline int bladesWeaponPrice = kBladesWeaponPrice;
  static inline int bombWeaponPrice = kBombWeaponPrice;
  static inline int teslaWeaponNumber = 0, laserWeaponNumber = 0, bladesWeaponNumber = 0, bombWeaponNumber = 0;
  static inline int numberOfKills = 0;  // deaths of the plane in this run
  static constexpr int kAllowedKeepPlayingNumber = 1;
  static inline int allowedKeepPlayingNumber = kAllowedKeepPlayingNumber;  // continues per run

  // The per-level tables (healthValues ... bladesDamageValues), read from content on first use.
  // Throws engine::ContentError when the file is bad.
  static const UpgradeTables& Tables();

  // Creates the records on a first launch (or for whichever record is missing or unreadable),
  // otherwise loads them; then sets enemyLevelIndex. The plane's set-up runs this first.
  static void LoadOrCreatePlaneState();
  // Loads both records into the statics and refreshes the derived values.
  static void InitialisePlaneState();
  // Writes both records from the statics and flushes the store.
  static void SavePlaneState();
  // The twelve levels' tiers summed: 12 with nothing bought, 36 with everything at 7 or more.
  static int CalculateEnemyIndex();
  // health, armor (both full), gun damages, power-up durations and weapon damages from the levels.
  static void RefreshDerivedValues();

  static void ResetStatics();

  // ---- instance side: the plane object in a stage scene ----
  static void Describe(engine::ClassBuilder<Zorvik>& c);

  void OnCreate() override;  // loads or creates the saved state
  void Start() override;     // the guns and the armor look follow the loaded levels

 private:
  // Fills the fields of a missing or unreadable record with a new player's values; true when
  // something had to be filled and so needs writing.
  static bool LoadRecordsOrDefaults();
};
