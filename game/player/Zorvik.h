#pragma once
// The player's plane. Its static side is the run-wide plane state, which outlives scene loads:
// upgrade levels, the values derived from them through the upgrade tables, stars, score, best score,
// special-weapon counts and the power-up drop bookkeeping, saved in the records "Sarma" and
// "Uzengije" (PlaneRecords). Its instance side is the plane object in a stage scene.
#include <vector>

#include "engine/Component.h"
#include "engine/ClassBuilderFwd.h"
#include "engine/Handle.h"
#include "engine/Singleton.h"
#include "game/player/UpgradeTables.h"

namespace engine {
class Animation;
class Animator;
class Camera;
class Collider2D;
class Text;
}  // namespace engine

class Zorvik : public engine::Component, public engine::Singleton<Zorvik> {
 public:
  // ---- static side: run-wide plane state ----
  static inline bool invulnerable = false;  // test and balance runs: the plane takes no damage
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
  // It carries the trigger collider that everything hits, runs the heads-up display (bars, score,
  // power-up indicators, danger zone), the wear pictures, the power-ups, stars, death and continue.
  int damagedState = 0;       // wear step, 0 (none) to 9
  int lastDamagedState = -1;  // step (0 or 9) for which every wear picture was last switched together
  engine::Ref<engine::SceneObject> damagedPlaneHolder;  // "DamagedPlaneLV1/2/3" by armor level; nine pictures
  float healthFillRate = 0;   // health / healthStart
  float armorFillRate = 0;    // armor / armorStart
  engine::Ref<engine::SceneObject> rizivHealthBar, rizivArmorBar;  // their Image's fill shows the rates
  int maceDamage = 0;  // a goblin mace hit: stage x second health value x 0.15
  engine::Ref<engine::SceneObject> planeHit;  // the hit-flash picture (set in the scene)
  engine::Ref<engine::Animation> zorvikAnimation;  // of the rig's first child; plays "ZorvikDeath"
  bool continuousDamage = false;  // a laser beam is touching the plane
  engine::Ref<engine::Text> healthText, armorText, scoreText;
  engine::Ref<engine::Camera> guiCamera;
  bool doubleStarsActive = false, magnetActive = false, shieldActive = false;
  engine::Ref<engine::SceneObject> shield, magnet;  // children of the rig's first child, shown while running
  engine::Ref<engine::Animator> indicatorDoubleStars, indicatorMagnet, indicatorShield, dangerZone;
  bool dangerZoneBlinking = false;
  bool invincible = false;  // no damage is taken
  // The slow-time screen's "Stage N" label, a {"ref"} set in the scene (checked when it loads); none, no label.
  engine::Ref<engine::Text> stageText;

  static void Describe(engine::ClassBuilder<Zorvik>& c);

  void OnCreate() override;  // saved state, display, drop list, wear holder
  void Start() override;     // the guns and the armor look follow the loaded levels
  void OnDisable() override;
  void OnTriggerEnter(engine::Collider2D& other) override;
  void OnTriggerExit(engine::Collider2D& other) override;

  void TakeDamage(int damage);
  engine::Task Hit();
  engine::Task DoContinuousDamage(int damage, engine::Ref<engine::SceneObject> obj);
  void AddHealth(int healthToAdd);
  void AddArmor(int armorToAdd);
  void AddHealthPercent(int percent);
  void AddArmorPercent(int percent);
  void AddStars(int numberOfStarsToAdd);
  void TakeAwayStars(int numberOfStarsToTake);
  void AddScore(int numberToAdd);
  void SetHealthBar();
  void SetArmorBar();
  static void GenerateCollectableList();
  // Kills needed before the next drop, drawn anew after each drop: fewer until a stage is cleared.
  static int DrawCollectableNumber();
  void NewPlane();  // gives the plane back after a continue
  engine::Task MoveCameraSlowly(float time);  // time: the scroll speed to reach, 0.2 a frame
  void TurnOffShieldAnimation();
  void TurnOffMagnetAnimation();
  void TurnOffDoubleStarsAnimation();
  engine::Task TurnOffShield();
  engine::Task TurnOffMagnet();
  engine::Task TurnOffDoubleStars();

 protected:
  virtual void Die();  // the tutorial's plane ends the lesson instead of opening a screen

 private:
  void OnEnemyBullet(engine::Collider2D& other);
  void OnEnemyPlane(engine::Collider2D& other);
  void OnOtherLayer(engine::Collider2D& other);
  void CollectStar(engine::Collider2D& other);
  void CollectPowerUp(engine::Collider2D& other);
  void EndTimedPowerUps();  // the plane is gone: what was running ends now
  int enemyBulletLayer_ = -1, enemyPlaneLayer_ = -1;
  float cameraTarget_ = 0;      // MoveCameraSlowly's goal while it runs
  bool movingCamera_ = false;

  // Fills the fields of a missing or unreadable record with a new player's values; true when
  // something had to be filled and so needs writing.
  static bool LoadRecordsOrDefaults();
};
