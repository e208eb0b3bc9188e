#pragma once
// A regular enemy: a goblin in the air or a gun on the ground or water. On the shared life of
// damageable things (Damageable) it adds its own: hit points from the plane's upgrade levels, its
// kind and the stage; the shooting clock over the shared enemy bullet pool; and what its death pays
// (score, stars, every so many kills a power-up).
#include <array>
#include <string_view>

#include "engine/ClassBuilderFwd.h"
#include "engine/Handle.h"
#include "game/core/Damageable.h"

class Enemy : public Damageable {
 public:
  enum class EnemyType { AirBasic, AirIntermediate, AirAdvanced, GroundAndWaterStatic, GroundAndWaterMobile };
  enum class AirBasic {
    AirBasic1StraighForward, AirBasic2UpperLeftLowerRight, AirBasic3UpperRightLowerLeft,
    AirBasic4Upper180RightToLeft, AirBasic5LeftMiddleRightMiddlePlusOffset,
    AirBasic6RightMiddleLeftMiddlePlusOffset, AirBasic7MiddleLeftToRightWithJump, AirBasic8LeftToRightMiddleDown,
    AirBasic9TwoEnemiesMiddleThenLeftRight, AirBasic10FromRightAndLeftToMiddle,
    AirBasic11UpperLeftMiddleRightTwoWaves, AirBasic12MiddleToRightTurnAndBackStraightLine, AirBasic13CikCak,
    AirBasic14TwoWavesStraightForwardAndLeftToRight, AirBasic15TwoWavesStraightForwardLeftAndRight,
    AirBasic16Loop, AirBasic17Fireballs, AirBasic18AirMines, AirBasic19Rockets, AirBasic20JetPackOne,
    AirBasic21JetPackTwo, AirBasic22Tesla, AirBasic23JetPackRockets,
  };
  enum class AirIntermediate {
    AirIntermediate1Fireballs, AirIntermediate2AirMines, AirIntermediate3AirLavirint,
    AirIntermediate4GroundThunder, AirIntermediate5DumbSentinels, AirIntermediate6OneAndFire,
    AirIntermediate7TwoAndFire, AirIntermediate8BottomLeftThenBottomRight, AirIntermediate9AirplaneBombKamikaza,
    AirIntermediate10CikCakWithPauseAndFire, AirIntermediate11Rockets, AirIntermediate12UpperRightToMiddleWithFire,
    AirIntermediate13Helicopter, AirIntermediate14RightUpToCenterPauseFireToLeftDown, AirIntermediate15JetPackOne,
    AirIntermediate16JetPackTwo, AirIntermediate17Kamikaza, AirIntermediate18CountdownMine,
    AirIntermediate19Tesla, AirIntermediate20MaceGoblin, AirIntermediate21JetPackRockets,
  };
  enum class AirAdvanced {
    AirAdvanced1Tesla, AirAdvanced2OneToMany, AirAdvanced3WithDestructableObjectShield, AirAdvanced4WithBlades,
    AirAdvanced5FireWithRotation, AirAdvanced6FireForwardAllDirections, AirAdvanced7AirplaneWithLaser,
    AirAdvanced8MaceGoblin, AirAdvanced9AirMines, AirAdvanced10Kamikaza, AirAdvanced11CountdownMine,
  };
  enum class GroundAndWaterStatic { TankStatic, Turret1, Turret2, Catapult };
  enum class GroundAndWaterMobile { TankMobile, ShipMobile };

  static constexpr int kLevels = 11;
  using HitPointTable = std::array<int, kLevels>;  // by one of the plane's upgrade levels, 0 to 10

  engine::Ref<engine::SceneObject> thisEnemy;  // its own object
  int damage = 0;                 // of each bullet it fires
  bool HasGun = false;            // it shoots
  int currentMaxStage = 1;        // best stage ever reached, read when created
  bool canShoot = false;          // in view and alive
  engine::Ref<engine::SceneObject> enemyBulletPool;      // "EnemyBulletPool"; its children are the bullets
  engine::Ref<engine::SceneObject> mainCameraTransform;  // the main camera
  static inline int bulletIndex = 0;  // next bullet of the pool, shared by all enemies
  float fireRate = 1.75f;             // seconds between shots
  float fireRateCounter = 0;          // seconds since the last shot

  // Hit points: the main-gun table plus six secondary tables, per type (defaults below).
  HitPointTable healthValuesMainGunForAirBasic, healthValuesWingGunLvlForAirBasic,
      healthValuesSideGunLvlForAirBasic, healthValuesBombLvlForAirBasic, healthValuesTeslaLvlForAirBasic,
      healthValuesLaserLvlForAirBasic, healthValuesBladesLvlForAirBasic;
  HitPointTable healthValuesMainGunForAirIntermediate, healthValuesWingGunLvlForAirIntermediate,
      healthValuesSideGunLvlForAirIntermediate, healthValuesBombLvlForAirIntermediate,
      healthValuesTeslaLvlForAirIntermediate, healthValuesLaserLvlForAirIntermediate,
      healthValuesBladesLvlForAirIntermediate;
  HitPointTable healthValuesMainGunForAirAdvanced, healthValuesWingGunLvlForAirAdvanced,
      healthValuesSideGunLvlForAirAdvanced, healthValuesBombLvlForAirAdvanced, healthValuesTeslaLvlForAirAdvanced,
      healthValuesLaserLvlForAirAdvanced, healthValuesBladesLvlForAirAdvanced;
  HitPointTable healthValuesMainGunForGroundAndWaterStatic, healthValuesWingGunLvlForGroundAndWaterStatic,
      healthValuesSideGunLvlForGroundAndWaterStatic, healthValuesBombLvlForGroundAndWaterStatic,
      healthValuesTeslaLvlForGroundAndWaterStatic, healthValuesLaserLvlForGroundAndWaterStatic,
      healthValuesBladesLvlForGroundAndWaterStatic;
  HitPointTable healthValuesMainGunForGroundAndWaterMobile, healthValuesWingGunLvlForGroundAndWaterMobile,
      healthValuesSideGunLvlForGroundAndWaterMobile, healthValuesBombLvlForGroundAndWaterMobile,
      healthValuesTeslaLvlForGroundAndWaterMobile, healthValuesLaserLvlForGroundAndWaterMobile,
      healthValuesBladesLvlForGroundAndWaterMobile;

  EnemyType TypeOfEnemy = EnemyType::AirBasic;
  AirBasic AirBasicReference = AirBasic::AirBasic1StraighForward;
  AirIntermediate AirIntermediateReference = AirIntermediate::AirIntermediate1Fireballs;
  AirAdvanced AirAdvancedReference = AirAdvanced::AirAdvanced1Tesla;
  GroundAndWaterStatic GroundAndWaterStaticReference = GroundAndWaterStatic::TankStatic;
  GroundAndWaterMobile GroundAndWaterMobileReference = GroundAndWaterMobile::TankMobile;

  static inline int enemiesKilled = 0;  // deaths of enemies since launch, for reports

  Enemy();
  static void Describe(engine::ClassBuilder<Enemy>& c);
  static void ResetStatics();

  void OnCreate() override;
  void Update() override;
  void OnBecameVisible() override;
  void OnBecameInvisible() override;

  void FireBullet();
  void CoinsOnDeath();
  void CollectableOnDeath();
  void GoblinKamikazaLaugh();

  // Hit points when created: the type's seven tables at the plane's levels, the kind bonus by best
  // stage, then 20 per stage after the first.
  int StartingHealth() const;
  // Names of the kinds, for content and reports.
  static std::string_view KindName(EnemyType type, int kind);

 protected:
  int TableHealth() const;  // the type's seven tables at the plane's levels, summed
  virtual bool DropsPowerUps() const { return true; }
  bool TakesContacts() const override;
  void OnHit(int damage) override;
  void OnDeath(int damage) override;

 private:
  int KindBonus() const;
  bool Laughs() const;
  float CameraY() const;
  void PlayHelicopter(bool on);
};
