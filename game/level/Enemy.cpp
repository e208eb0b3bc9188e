/*
 * Runs a regular enemy from set-up to death. OnCreate works out its health and bullet damage from
 * Zorvik's values, the stage and the best stage; Update then fires from a shared bullet pool while
 * the enemy is armed and allowed to shoot. Contacts, beams and the single death come from
 * Damageable, which calls back into TakesContacts, OnHit and OnDeath; a death pays score and stars
 * and sometimes a power-up. The codecs near the top let content name types and kinds and replace
 * hit-point tables.
 */
#include "game/level/Enemy.h"

#include "engine/ComponentTypes.h"

#include <algorithm>
#include <span>
#include <string>

#include "engine/Inspector.h"
#include "engine/Random.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/animation/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/camera/Camera.h"
#include "game/audio_text/SoundManager.h"
#include "game/core/BestStage.h"
#include "game/level/EnemyBullet.h"
#include "game/level/EnemyDamage.h"
#include "game/level/LevelGenerator.h"
#include "game/player/GameManager.h"
#include "game/player/Zorvik.h"

using namespace engine;

namespace {
// Tuning, in seconds, world units and hit points.
constexpr float kFireRate = 1.75f;
constexpr float kPlayRange = 22;  // an enemy this far above the camera is not in play yet; this far below, done
constexpr float kLaughDelay = 0.5f;
constexpr int kHealthPerStage = 20;
// Taken from ground and water enemies while the best stage is 1; they get their kind bonus from 2
// on.
constexpr int kGroundPenaltyBeforeStage2 = 150;
constexpr float kDamageShareOfSecondHealth = 0.02f;
constexpr int kDamagePerStage = 20;
constexpr int kScorePerStage = 25;
constexpr int kStarsFrom = 0, kStarsTo = 4;
constexpr float kStarSpread = 2, kStarZ = -45, kPowerUpZ = -46;
constexpr int kStarTurnFrom = -179, kStarTurnTo = 178;

using Table = Enemy::HitPointTable;
// Defaults: one main-gun table per type; the type's six secondary tables share one default.
constexpr Table kAirBasicMain{50, 100, 200, 300, 400, 500, 600, 700, 800, 900, 1000};
// Read six times per enemy, once for each secondary weapon, so raising an entry by 10 adds 60 when
// all six are at that level.
constexpr Table kAirBasicOther{10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110};
constexpr Table kAirIntermediateMain{100, 150, 300, 450, 600, 750, 900, 1050, 1200, 1350, 1500};
constexpr Table kAirIntermediateOther{10, 25, 40, 55, 70, 85, 100, 115, 130, 145, 160};
constexpr Table kAirAdvancedMain{150, 200, 400, 600, 800, 1000, 1200, 1400, 1600, 1800, 2000};
constexpr Table kAirAdvancedOther{20, 30, 60, 90, 120, 150, 170, 190, 210, 230, 250};
constexpr Table kStaticMain{70, 130, 150, 200, 250, 300, 350, 400, 450, 500, 550};
constexpr Table kMobileMain{90, 140, 150, 200, 250, 300, 350, 400, 450, 500, 550};
constexpr Table kGroundOther{50, 100, 150, 200, 250, 300, 350, 400, 450, 500, 550};

// Kind bonuses, in the order of each kind enumeration.
constexpr int kAirBasicBonus[] = {50, 50, 50, 50, 50, 40, 40, 40, 50, 50, 50, 40, 60, 40, 45, 45, 45, 150, 150, 600, 300, 400, 400};
constexpr int kAirIntermediateBonus[] = {15, 250, 20, 20, 25, 800, 400, 200, 200, 400, 200,
                                         150, 60, 60, 800, 400, 350, 400, 800, 800, 0};
constexpr int kAirAdvancedBonus[] = {1000, 600, 100, 100, 100, 100, 100, 850, 300, 600, 600};
constexpr int kStaticBonus[] = {40, 60, 50, 140};
constexpr int kMobileBonus[] = {50, 40};

// Place in a list is the enumeration value, since the codec casts the index: a new name goes where
// its enumerator stands, and for a kind the bonus table needs an entry at the same place.
constexpr std::string_view kTypeNames[] = {"AirBasic", "AirIntermediate", "AirAdvanced", "GroundAndWaterStatic",
                                           "GroundAndWaterMobile"};
constexpr std::string_view kAirBasicNames[] = {
    "AirBasic1StraighForward", "AirBasic2UpperLeftLowerRight", "AirBasic3UpperRightLowerLeft",
    "AirBasic4Upper180RightToLeft", "AirBasic5LeftMiddleRightMiddlePlusOffset",
    "AirBasic6RightMiddleLeftMiddlePlusOffset", "AirBasic7MiddleLeftToRightWithJump", "AirBasic8LeftToRightMiddleDown",
    "AirBasic9TwoEnemiesMiddleThenLeftRight", "AirBasic10FromRightAndLeftToMiddle",
    "AirBasic11UpperLeftMiddleRightTwoWaves", "AirBasic12MiddleToRightTurnAndBackStraightLine", "AirBasic13CikCak",
    "AirBasic14TwoWavesStraightForwardAndLeftToRight", "AirBasic15TwoWavesStraightForwardLeftAndRight",
    "AirBasic16Loop", "AirBasic17Fireballs", "AirBasic18AirMines", "AirBasic19Rockets", "AirBasic20JetPackOne",
    "AirBasic21JetPackTwo", "AirBasic22Tesla", "AirBasic23JetPackRockets"};
constexpr std::string_view kAirIntermediateNames[] = {
    "AirIntermediate1Fireballs", "AirIntermediate2AirMines", "AirIntermediate3AirLavirint",
    "AirIntermediate4GroundThunder", "AirIntermediate5DumbSentinels", "AirIntermediate6OneAndFire",
    "AirIntermediate7TwoAndFire", "AirIntermediate8BottomLeftThenBottomRight", "AirIntermediate9AirplaneBombKamikaza",
    "AirIntermediate10CikCakWithPauseAndFire", "AirIntermediate11Rockets", "AirIntermediate12UpperRightToMiddleWithFire",
    "AirIntermediate13Helicopter", "AirIntermediate14RightUpToCenterPauseFireToLeftDown", "AirIntermediate15JetPackOne",
    "AirIntermediate16JetPackTwo", "AirIntermediate17Kamikaza", "AirIntermediate18CountdownMine",
    "AirIntermediate19Tesla", "AirIntermediate20MaceGoblin", "AirIntermediate21JetPackRockets"};
constexpr std::string_view kAirAdvancedNames[] = {
    "AirAdvanced1Tesla", "AirAdvanced2OneToMany", "AirAdvanced3WithDestructableObjectShield", "AirAdvanced4WithBlades",
    "AirAdvanced5FireWithRotation", "AirAdvanced6FireForwardAllDirections", "AirAdvanced7AirplaneWithLaser",
    "AirAdvanced8MaceGoblin", "AirAdvanced9AirMines", "AirAdvanced10Kamikaza", "AirAdvanced11CountdownMine"};
constexpr std::string_view kStaticNames[] = {"TankStatic", "Turret1", "Turret2", "Catapult"};
constexpr std::string_view kMobileNames[] = {"TankMobile", "ShipMobile"};

// The switch has no default, and a value outside the five types gives an empty list, which
// KindName turns into "?".
std::span<const std::string_view> NamesOf(Enemy::EnemyType t) {
  switch (t) {
    case Enemy::EnemyType::AirBasic: return kAirBasicNames;
    case Enemy::EnemyType::AirIntermediate: return kAirIntermediateNames;
    case Enemy::EnemyType::AirAdvanced: return kAirAdvancedNames;
    case Enemy::EnemyType::GroundAndWaterStatic: return kStaticNames;
    case Enemy::EnemyType::GroundAndWaterMobile: return kMobileNames;
  }
  return {};
}

// A kind past the end of its table earns 0 instead of reading outside it; a negative one becomes
// huge as size_t and ends the same way.
template <class E>
int BonusAt(std::span<const int> table, E kind) {
  const size_t i = size_t(kind);
  return i < table.size() ? table[i] : 0;
}

// Levels are clamped to the table: -1 reads entry 0, and a level above the last reads the last
// entry.
int At(const Table& t, int level) { return t[size_t(std::clamp(level, 0, Enemy::kLevels - 1))]; }

bool Contains(std::string_view s, std::string_view part) { return s.find(part) != std::string_view::npos; }

SoundManager* Sound() { return SoundManager::Instance(); }
}  // namespace

// Kinds are written by name in content ("AirBasic13CikCak"); a whole number is read as the index.
namespace engine {
// Shared reading and writing for the enumerations; only Names differs. A name or an index in range
// sets the value, and anything else reports an error that lists the accepted names and leaves the
// value alone.
template <class E>
struct NamedEnumCodec {
  static std::span<const std::string_view> Names();
  static void Read(E& v, const nlohmann::json& j, LoadContext& c) {
    const auto names = Names();
    // The sign is tested before the cast to size_t; -1 and a number equal to the list's length
    // both fall through to the error.
    if (j.is_number_integer() && j.get<long long>() >= 0 && size_t(j.get<long long>()) < names.size()) {
      v = E(j.get<int>());
      return;
    }
    if (j.is_string())
      for (size_t i = 0; i < names.size(); ++i)
        if (names[i] == j.get<std::string>()) {
          v = E(int(i));
          return;
        }
    std::string all;
    for (auto n : names) all += (all.empty() ? "" : ", ") + std::string(n);
    c.Expected("one of " + all, DescribeJson(j));
  }
  static nlohmann::json Write(const E& v) {
    const auto names = Names();
    // A value without a name is written as its number, so it is not lost in the output.
    return size_t(v) < names.size() ? nlohmann::json(std::string(names[size_t(v)])) : nlohmann::json(int(v));
  }
};
// Names has no general body, so a further enumeration needs a specialisation here and a FieldCodec
// below.
template <> std::span<const std::string_view> NamedEnumCodec<Enemy::EnemyType>::Names() { return kTypeNames; }
template <> std::span<const std::string_view> NamedEnumCodec<Enemy::AirBasic>::Names() { return kAirBasicNames; }
template <> std::span<const std::string_view> NamedEnumCodec<Enemy::AirIntermediate>::Names() { return kAirIntermediateNames; }
template <> std::span<const std::string_view> NamedEnumCodec<Enemy::AirAdvanced>::Names() { return kAirAdvancedNames; }
template <> std::span<const std::string_view> NamedEnumCodec<Enemy::GroundAndWaterStatic>::Names() { return kStaticNames; }
template <> std::span<const std::string_view> NamedEnumCodec<Enemy::GroundAndWaterMobile>::Names() { return kMobileNames; }
template <> struct FieldCodec<Enemy::EnemyType> : NamedEnumCodec<Enemy::EnemyType> {};
template <> struct FieldCodec<Enemy::AirBasic> : NamedEnumCodec<Enemy::AirBasic> {};
template <> struct FieldCodec<Enemy::AirIntermediate> : NamedEnumCodec<Enemy::AirIntermediate> {};
template <> struct FieldCodec<Enemy::AirAdvanced> : NamedEnumCodec<Enemy::AirAdvanced> {};
template <> struct FieldCodec<Enemy::GroundAndWaterStatic> : NamedEnumCodec<Enemy::GroundAndWaterStatic> {};
template <> struct FieldCodec<Enemy::GroundAndWaterMobile> : NamedEnumCodec<Enemy::GroundAndWaterMobile> {};

// A hit-point table: eleven whole numbers, one per upgrade level.
template <>
struct FieldCodec<Enemy::HitPointTable> {
  static void Read(Enemy::HitPointTable& v, const nlohmann::json& j, LoadContext& c) {
    // Checked before the loop, which indexes the list by the table's own size.
    if (!j.is_array() || j.size() != v.size())
      c.Expected("a list of " + std::to_string(v.size()) + " whole numbers (levels 0 to 10)", DescribeJson(j));
    for (size_t i = 0; i < v.size(); ++i) {
      if (!j[i].is_number_integer()) c.Expected("whole numbers", DescribeJson(j[i]));
      v[i] = j[i].get<int>();
    }
  }
  static nlohmann::json Write(const Enemy::HitPointTable& v) { return nlohmann::json(v); }
};
}  // namespace engine

// Gives the enemy its own copies of the defaults, 35 tables in all, seven for each of five types,
// so one enemy's table can be changed without touching another's. The two ground types differ only
// in their main-gun table.
Enemy::Enemy()
    : healthValuesMainGunForAirBasic(kAirBasicMain),
      healthValuesWingGunLvlForAirBasic(kAirBasicOther),
      healthValuesSideGunLvlForAirBasic(kAirBasicOther),
      healthValuesBombLvlForAirBasic(kAirBasicOther),
      healthValuesTeslaLvlForAirBasic(kAirBasicOther),
      healthValuesLaserLvlForAirBasic(kAirBasicOther),
      healthValuesBladesLvlForAirBasic(kAirBasicOther),
      healthValuesMainGunForAirIntermediate(kAirIntermediateMain),
      healthValuesWingGunLvlForAirIntermediate(kAirIntermediateOther),
      healthValuesSideGunLvlForAirIntermediate(kAirIntermediateOther),
      healthValuesBombLvlForAirIntermediate(kAirIntermediateOther),
      healthValuesTeslaLvlForAirIntermediate(kAirIntermediateOther),
      healthValuesLaserLvlForAirIntermediate(kAirIntermediateOther),
      healthValuesBladesLvlForAirIntermediate(kAirIntermediateOther),
      healthValuesMainGunForAirAdvanced(kAirAdvancedMain),
      healthValuesWingGunLvlForAirAdvanced(kAirAdvancedOther),
      healthValuesSideGunLvlForAirAdvanced(kAirAdvancedOther),
      healthValuesBombLvlForAirAdvanced(kAirAdvancedOther),
      healthValuesTeslaLvlForAirAdvanced(kAirAdvancedOther),
      healthValuesLaserLvlForAirAdvanced(kAirAdvancedOther),
      healthValuesBladesLvlForAirAdvanced(kAirAdvancedOther),
      healthValuesMainGunForGroundAndWaterStatic(kStaticMain),
      healthValuesWingGunLvlForGroundAndWaterStatic(kGroundOther),
      healthValuesSideGunLvlForGroundAndWaterStatic(kGroundOther),
      healthValuesBombLvlForGroundAndWaterStatic(kGroundOther),
      healthValuesTeslaLvlForGroundAndWaterStatic(kGroundOther),
      healthValuesLaserLvlForGroundAndWaterStatic(kGroundOther),
      healthValuesBladesLvlForGroundAndWaterStatic(kGroundOther),
      healthValuesMainGunForGroundAndWaterMobile(kMobileMain),
      healthValuesWingGunLvlForGroundAndWaterMobile(kGroundOther),
      healthValuesSideGunLvlForGroundAndWaterMobile(kGroundOther),
      healthValuesBombLvlForGroundAndWaterMobile(kGroundOther),
      healthValuesTeslaLvlForGroundAndWaterMobile(kGroundOther),
      healthValuesLaserLvlForGroundAndWaterMobile(kGroundOther),
      healthValuesBladesLvlForGroundAndWaterMobile(kGroundOther) {}

void Enemy::Describe(ClassBuilder<Enemy>& c) {
  // Health is described here, but OnCreate computes it afresh, as it does fireRate, damage and
  // currentMaxStage, so values set before OnCreate do not last.
  DescribeLife(c);
  c.Field("thisEnemy", &Enemy::thisEnemy);
  c.Field("damage", &Enemy::damage);
  c.Field("HasGun", &Enemy::HasGun);
  c.Field("currentMaxStage", &Enemy::currentMaxStage);
  c.Field("canShoot", &Enemy::canShoot);
  c.Field("enemyBulletPool", &Enemy::enemyBulletPool);
  c.Field("mainCameraTransform", &Enemy::mainCameraTransform);
  c.Field("fireRate", &Enemy::fireRate);
  c.Field("fireRateCounter", &Enemy::fireRateCounter);
  struct Named {
    const char* name;
    HitPointTable Enemy::*table;
  };
  // Member pointers let one loop register the tables. The strings are the names they are
  // registered under, so changing one breaks content that uses it.
  static const Named tables[] = {
      {"healthValuesMainGunForAirBasic", &Enemy::healthValuesMainGunForAirBasic},
      {"healthValuesWingGunLvlForAirBasic", &Enemy::healthValuesWingGunLvlForAirBasic},
      {"healthValuesSideGunLvlForAirBasic", &Enemy::healthValuesSideGunLvlForAirBasic},
      {"healthValuesBombLvlForAirBasic", &Enemy::healthValuesBombLvlForAirBasic},
      {"healthValuesTeslaLvlForAirBasic", &Enemy::healthValuesTeslaLvlForAirBasic},
      {"healthValuesLaserLvlForAirBasic", &Enemy::healthValuesLaserLvlForAirBasic},
      {"healthValuesBladesLvlForAirBasic", &Enemy::healthValuesBladesLvlForAirBasic},
      {"healthValuesMainGunForAirIntermediate", &Enemy::healthValuesMainGunForAirIntermediate},
      {"healthValuesWingGunLvlForAirIntermediate", &Enemy::healthValuesWingGunLvlForAirIntermediate},
      {"healthValuesSideGunLvlForAirIntermediate", &Enemy::healthValuesSideGunLvlForAirIntermediate},
      {"healthValuesBombLvlForAirIntermediate", &Enemy::healthValuesBombLvlForAirIntermediate},
      {"healthValuesTeslaLvlForAirIntermediate", &Enemy::healthValuesTeslaLvlForAirIntermediate},
      {"healthValuesLaserLvlForAirIntermediate", &Enemy::healthValuesLaserLvlForAirIntermediate},
      {"healthValuesBladesLvlForAirIntermediate", &Enemy::healthValuesBladesLvlForAirIntermediate},
      {"healthValuesMainGunForAirAdvanced", &Enemy::healthValuesMainGunForAirAdvanced},
      {"healthValuesWingGunLvlForAirAdvanced", &Enemy::healthValuesWingGunLvlForAirAdvanced},
      {"healthValuesSideGunLvlForAirAdvanced", &Enemy::healthValuesSideGunLvlForAirAdvanced},
      {"healthValuesBombLvlForAirAdvanced", &Enemy::healthValuesBombLvlForAirAdvanced},
      {"healthValuesTeslaLvlForAirAdvanced", &Enemy::healthValuesTeslaLvlForAirAdvanced},
      {"healthValuesLaserLvlForAirAdvanced", &Enemy::healthValuesLaserLvlForAirAdvanced},
      {"healthValuesBladesLvlForAirAdvanced", &Enemy::healthValuesBladesLvlForAirAdvanced},
      {"healthValuesMainGunForGroundAndWaterStatic", &Enemy::healthValuesMainGunForGroundAndWaterStatic},
      {"healthValuesWingGunLvlForGroundAndWaterStatic", &Enemy::healthValuesWingGunLvlForGroundAndWaterStatic},
      {"healthValuesSideGunLvlForGroundAndWaterStatic", &Enemy::healthValuesSideGunLvlForGroundAndWaterStatic},
      {"healthValuesBombLvlForGroundAndWaterStatic", &Enemy::healthValuesBombLvlForGroundAndWaterStatic},
      {"healthValuesTeslaLvlForGroundAndWaterStatic", &Enemy::healthValuesTeslaLvlForGroundAndWaterStatic},
      {"healthValuesLaserLvlForGroundAndWaterStatic", &Enemy::healthValuesLaserLvlForGroundAndWaterStatic},
      {"healthValuesBladesLvlForGroundAndWaterStatic", &Enemy::healthValuesBladesLvlForGroundAndWaterStatic},
      {"healthValuesMainGunForGroundAndWaterMobile", &Enemy::healthValuesMainGunForGroundAndWaterMobile},
      {"healthValuesWingGunLvlForGroundAndWaterMobile", &Enemy::healthValuesWingGunLvlForGroundAndWaterMobile},
      {"healthValuesSideGunLvlForGroundAndWaterMobile", &Enemy::healthValuesSideGunLvlForGroundAndWaterMobile},
      {"healthValuesBombLvlForGroundAndWaterMobile", &Enemy::healthValuesBombLvlForGroundAndWaterMobile},
      {"healthValuesTeslaLvlForGroundAndWaterMobile", &Enemy::healthValuesTeslaLvlForGroundAndWaterMobile},
      {"healthValuesLaserLvlForGroundAndWaterMobile", &Enemy::healthValuesLaserLvlForGroundAndWaterMobile},
      {"healthValuesBladesLvlForGroundAndWaterMobile", &Enemy::healthValuesBladesLvlForGroundAndWaterMobile},
  };
  for (const Named& t : tables) c.Field(t.name, t.table);
  c.Field("TypeOfEnemy", &Enemy::TypeOfEnemy);
  c.Field("AirBasicReference", &Enemy::AirBasicReference);
  c.Field("AirIntermediateReference", &Enemy::AirIntermediateReference);
  c.Field("AirAdvancedReference", &Enemy::AirAdvancedReference);
  c.Field("GroundAndWaterStaticReference", &Enemy::GroundAndWaterStaticReference);
  c.Field("GroundAndWaterMobileReference", &Enemy::GroundAndWaterMobileReference);

  c.Op("FireBullet", &Enemy::FireBullet);
  c.Op("CoinsOnDeath", &Enemy::CoinsOnDeath);
  c.Op("CollectableOnDeath", &Enemy::CollectableOnDeath);
  c.Op("GoblinKamikazaLaugh", &Enemy::GoblinKamikazaLaugh);

  // The lambdas capture nothing and read the statics when called, so they report current counts
  // whichever enemy is alive.
  Inspector::AddFigure("enemiesKilled", [] { return enemiesKilled; });
  Inspector::AddStatics("Enemy", [] { return nlohmann::json{{"bulletIndex", bulletIndex}, {"enemiesKilled", enemiesKilled}}; });
}

void Enemy::ResetStatics() {
  // The base call drops the loaded damage profiles as well. The two counters belong to no single
  // enemy, so without this they would carry over into the next run.
  Damageable::ResetStatics();
  bulletIndex = 0;
  enemiesKilled = 0;
}

std::string_view Enemy::KindName(EnemyType type, int kind) {
  const auto names = NamesOf(type);
  return kind >= 0 && size_t(kind) < names.size() ? names[size_t(kind)] : std::string_view("?");
}

// ---- set-up ----

void Enemy::OnCreate() {
  Damageable::OnCreate();
  thisEnemy = Object();
  // Must come before StartingHealth and Laughs, which both test it.
  currentMaxStage = BestStage::Read();
  enemyBulletPool = World::Find("EnemyBulletPool");
  // An enemy without a gun drops its own BulletPool child; FireBullet uses the shared pool found
  // above, not this one.
  if (!HasGun)
    if (SceneObject* own = Object()->FindChild("BulletPool")) World::Destroy(own);
  health = StartingHealth();
  // The laugh comes half a second later, and the enemy may be switched off by then, so
  // GoblinKamikazaLaugh tests that itself.
  if (Laughs()) Invoke("GoblinKamikazaLaugh", kLaughDelay);
  fireRate = kFireRate;
  if (Camera* cam = Camera::Main()) mainCameraTransform = cam->Object();
  // Two percent of healthValues[1] plus 20 for each stage after the first, cut to a whole number:
  // with 520 there and stage 3 it is 10.4 + 40, so 50. FireBullet writes it into the shot it
  // takes.
  damage = int(float(Zorvik::Tables().healthValues[1]) * kDamageShareOfSecondHealth +
               float(kDamagePerStage * (LevelGenerator::currentStage - 1)));
}

// The weapon tables give the base, so with the default tables a better armed plane meets tougher
// enemies; kind and stage adjust it. With those tables and levels at 0, a TankStatic in stage 1
// starts at 70 + 6 x 50 = 370, less 150 while the best stage is 1, so 220; once the best stage
// reaches 2 it starts at 370 + 40 = 410.
int Enemy::StartingHealth() const {
  int h = TableHealth();
  const bool veteran = currentMaxStage >= 2;
  switch (TypeOfEnemy) {
    case EnemyType::AirBasic:
    case EnemyType::AirIntermediate:
      if (veteran) h += KindBonus();
      break;
    // Advanced enemies get their bonus whatever the best stage.
    case EnemyType::AirAdvanced: h += KindBonus(); break;
    // Both ground types land here: bonus or penalty, never neither.
    default: h += veteran ? KindBonus() : -kGroundPenaltyBeforeStage2; break;
  }
  return h + kHealthPerStage * (LevelGenerator::currentStage - 1);
}

// Adds one entry from each of seven tables, chosen by that weapon's level. Weapons at level 0
// count too: an AirBasic enemy with default tables has 50 + 6 x 10 = 110 at level 0 throughout,
// and 300 + 60 = 360 with the main gun at 3.
int Enemy::TableHealth() const {
  // Per type: the main-gun table, then the wing-gun, side-gun, bomb, tesla, laser and blades tables.
  using Tables = std::array<HitPointTable Enemy::*, 7>;
  // Rows follow the order of EnemyType, which indexes them below; a new type needs a row here and
  // a wider clamp.
  static constexpr Tables kTables[] = {
      {&Enemy::healthValuesMainGunForAirBasic, &Enemy::healthValuesWingGunLvlForAirBasic,
       &Enemy::healthValuesSideGunLvlForAirBasic, &Enemy::healthValuesBombLvlForAirBasic,
       &Enemy::healthValuesTeslaLvlForAirBasic, &Enemy::healthValuesLaserLvlForAirBasic,
       &Enemy::healthValuesBladesLvlForAirBasic},
      {&Enemy::healthValuesMainGunForAirIntermediate, &Enemy::healthValuesWingGunLvlForAirIntermediate,
       &Enemy::healthValuesSideGunLvlForAirIntermediate, &Enemy::healthValuesBombLvlForAirIntermediate,
       &Enemy::healthValuesTeslaLvlForAirIntermediate, &Enemy::healthValuesLaserLvlForAirIntermediate,
       &Enemy::healthValuesBladesLvlForAirIntermediate},
      {&Enemy::healthValuesMainGunForAirAdvanced, &Enemy::healthValuesWingGunLvlForAirAdvanced,
       &Enemy::healthValuesSideGunLvlForAirAdvanced, &Enemy::healthValuesBombLvlForAirAdvanced,
       &Enemy::healthValuesTeslaLvlForAirAdvanced, &Enemy::healthValuesLaserLvlForAirAdvanced,
       &Enemy::healthValuesBladesLvlForAirAdvanced},
      {&Enemy::healthValuesMainGunForGroundAndWaterStatic, &Enemy::healthValuesWingGunLvlForGroundAndWaterStatic,
       &Enemy::healthValuesSideGunLvlForGroundAndWaterStatic, &Enemy::healthValuesBombLvlForGroundAndWaterStatic,
       &Enemy::healthValuesTeslaLvlForGroundAndWaterStatic, &Enemy::healthValuesLaserLvlForGroundAndWaterStatic,
       &Enemy::healthValuesBladesLvlForGroundAndWaterStatic},
      {&Enemy::healthValuesMainGunForGroundAndWaterMobile, &Enemy::healthValuesWingGunLvlForGroundAndWaterMobile,
       &Enemy::healthValuesSideGunLvlForGroundAndWaterMobile, &Enemy::healthValuesBombLvlForGroundAndWaterMobile,
       &Enemy::healthValuesTeslaLvlForGroundAndWaterMobile, &Enemy::healthValuesLaserLvlForGroundAndWaterMobile,
       &Enemy::healthValuesBladesLvlForGroundAndWaterMobile},
  };
  const Tables& t = kTables[std::clamp(int(TypeOfEnemy), 0, 4)];
  // Same order as the columns above: swapping two entries would read one weapon's table at
  // another's level.
  const int levels[7] = {Zorvik::mainGunLvl, Zorvik::wingGunLvl, Zorvik::sideGunLvl, Zorvik::bombLvl,
                         Zorvik::teslaLvl,   Zorvik::laserLvl,   Zorvik::bladesLvl};
  int h = 0;
  for (size_t k = 0; k < t.size(); ++k) h += At(this->*t[k], levels[k]);
  return h;
}

// Only the reference that belongs to TypeOfEnemy is read; the other four may hold anything.
int Enemy::KindBonus() const {
  switch (TypeOfEnemy) {
    case EnemyType::AirBasic: return BonusAt(kAirBasicBonus, AirBasicReference);
    case EnemyType::AirIntermediate: return BonusAt(kAirIntermediateBonus, AirIntermediateReference);
    case EnemyType::AirAdvanced: return BonusAt(kAirAdvancedBonus, AirAdvancedReference);
    case EnemyType::GroundAndWaterStatic: return BonusAt(kStaticBonus, GroundAndWaterStaticReference);
    case EnemyType::GroundAndWaterMobile: return BonusAt(kMobileBonus, GroundAndWaterMobileReference);
  }
  return 0;
}

// The intermediate kamikaze laughs only from best stage 2 on, the advanced one from the start.
bool Enemy::Laughs() const {
  if (TypeOfEnemy == EnemyType::AirIntermediate)
    return currentMaxStage >= 2 && AirIntermediateReference == AirIntermediate::AirIntermediate17Kamikaza;
  return TypeOfEnemy == EnemyType::AirAdvanced && AirAdvancedReference == AirAdvanced::AirAdvanced10Kamikaza;
}

// ---- shooting ----

float Enemy::CameraY() const {
  const SceneObject* cam = mainCameraTransform.get();
  return cam ? cam->Position().y : 0;
}

void Enemy::Update() {
  // fireRateCounter stands still while shooting is off, so time waited before a pause still counts
  // after it.
  if (!HasGun || !canShoot) return;
  // fireRate is the wait in seconds between shots, 1.75 from OnCreate, not shots per second.
  if (fireRateCounter >= fireRate) {
    FireBullet();
    fireRateCounter = 0;
  } else {
    fireRateCounter += Time::deltaTime;
  }
}

// Takes bullets from the shared pool in turn. A shot is started by filling in EnemyBullet's
// fields, not by creating an object.
void Enemy::FireBullet() {
  const Vector3 at = Object()->Position();
  // With the camera at y 100, an enemy at 78 or lower no longer fires.
  if (!(at.y > CameraY() - kPlayRange)) return;
  SceneObject* pool = enemyBulletPool.get();
  const int n = pool ? pool->ChildCount() : 0;
  if (n == 0) return;  // a scene without a pool: no shot
  // The index is shared across scenes whose pools may differ in size.
  if (bulletIndex >= n || bulletIndex < 0) bulletIndex = 0;
  SceneObject* shot = pool->Child(bulletIndex);
  if (auto* d = shot->GetComponent<EnemyDamage>()) d->damage = damage;
  // A bullet that is not available is skipped without a sound, and the index moves on anyway, so
  // the next attempt tries the next child instead of the same one.
  if (auto* b = shot->GetComponent<EnemyBullet>(); b && b->available) {
    b->enemyPosition = at;
    b->initialized = true;
    if (SoundManager* s = Sound()) s->Play_EnemyFire();
  }
  ++bulletIndex;
}

// ---- view and contacts ----

void Enemy::OnBecameVisible() {
  // Without this, a dead enemy coming into view would get back the canShoot that OnDeath cleared
  // and start its rotor again.
  if (health <= 0 || Dead()) return;
  canShoot = true;
  PlayHelicopter(true);
}

void Enemy::OnBecameInvisible() {
  // Leaving by the side or the top does not disarm it; only being more than 22 units below the
  // camera does.
  if (Object()->Position().y < CameraY() - kPlayRange) canShoot = false;
  PlayHelicopter(false);
}

void Enemy::PlayHelicopter(bool on) {
  // Chosen by the object's name, not by its kind, so renaming the object takes the rotor sound
  // away.
  if (!Contains(Object()->name, "Helicopter") || SoundManager::soundOn != 1) return;
  AudioSource* rotor = Object()->GetComponent<AudioSource>();
  if (!rotor) return;
  if (on && !rotor->IsPlaying()) rotor->Play();
  if (!on && rotor->IsPlaying()) rotor->Stop();
}

// Keeps the plane's shots from hurting enemies still waiting above: with the camera at y 100,
// contacts count below 122. There is no lower limit.
bool Enemy::TakesContacts() const { return Object()->Position().y < CameraY() + kPlayRange; }

// ---- hits and death ----

void Enemy::OnHit(int) {
  if (SoundManager* s = Sound()) s->Play_EnemyHit();
}

// Called once by Damageable, after the colliders are off and the flash has stopped. Sound and
// animation come first, then score and stars; the power-up count stays last because its early
// returns would skip whatever followed.
void Enemy::OnDeath(int) {
  PlayHelicopter(false);
  if (SoundManager* s = Sound()) {
    switch (TypeOfEnemy) {
      case EnemyType::GroundAndWaterStatic:
        // A Catapult falls through both tests and dies without an explosion sound.
        if (GroundAndWaterStaticReference == GroundAndWaterStatic::TankStatic) s->Play_TankExplode();
        else if (GroundAndWaterStaticReference != GroundAndWaterStatic::Catapult) s->Play_TurretExplode();
        break;
      case EnemyType::GroundAndWaterMobile:
        if (GroundAndWaterMobileReference == GroundAndWaterMobile::TankMobile) s->Play_TankExplode();
        else s->Play_ShipExplode();
        break;
      default: s->Play_EnemyPlaneExplode(); break;
    }
  }
  // Nothing here switches the object off, so Update may still run; this keeps it from firing.
  canShoot = false;
  // The death animation sits on the parent, so an enemy without one dies with no animation.
  if (SceneObject* parent = Object()->Parent())
    if (auto* a = parent->GetComponent<Animation>()) a->Play("Death");
  ++enemiesKilled;
  const int points = LevelGenerator::currentStage * kScorePerStage;
  // Without a plane in the scene the points go straight to the static score.
  if (Zorvik* plane = Zorvik::Instance()) plane->AddScore(points);
  else Zorvik::score += points;
  CoinsOnDeath();
  if (!DropsPowerUps()) return;
  // Only kills that pass DropsPowerUps are counted. With collectableNumber at 5, four kills return
  // here and the fifth clears the count, draws the next target and goes on to the drop.
  if (++Zorvik::enemiesKilledFromLastCollectable < Zorvik::collectableNumber) return;
  Zorvik::enemiesKilledFromLastCollectable = 0;
  Zorvik::collectableNumber = Zorvik::DrawCollectableNumber();
  CollectableOnDeath();
}

void Enemy::CoinsOnDeath() {
  const Vector3 at = Object()->Position();
  const int n = Random::Range(kStarsFrom, kStarsTo);
  for (int i = 0; i < n; ++i) {
    const float turn = float(Random::Range(kStarTurnFrom, kStarTurnTo));
    // Each star lands up to 2 units from the enemy on either axis, at a fixed z, with its own
    // random turn.
    const Vector3 place{at.x + Random::Range(-kStarSpread, kStarSpread), at.y + Random::Range(-kStarSpread, kStarSpread), kStarZ};
    World::Instantiate("StarHolder", place, Quaternion::Euler(0, 0, turn));
  }
}

void Enemy::CollectableOnDeath() {
  const std::vector<int>& list = Zorvik::collectables;
  if (list.empty()) return;
  // With a single kind there is nothing to differ from: it is taken again.
  int pick = 0;
  // Redrawn until it differs from the last pick, so the same one does not come twice running.
  if (list.size() > 1) {
    do pick = Random::Range(0, int(list.size()) - 1);
    while (pick == Zorvik::lastGeneratedCollectable);
  }
  // pick is a place in the list, not a power-up kind. It is recorded before the tests below, so a
  // draw that drops nothing still counts as the last one.
  Zorvik::generatedCollectable = Zorvik::lastGeneratedCollectable = pick;
  // During the boss fight nothing is dropped, though the kill count has already started over.
  if (GameManager* gm = GameManager::Instance(); gm && gm->bossTime) return;
  static constexpr const char* kPowerUps[] = {"Collectables/PowerUp_Health", "Collectables/PowerUp_DoubleStars",
                                              "Collectables/PowerUp_Magnet", "Collectables/PowerUp_Shield",
                                              "Collectables/PowerUp_Armor"};
  // Kinds run from 1 to 5 and the paths from 0: kind 4 takes PowerUp_Shield. Anything else would
  // read outside the array.
  const int kind = list[size_t(pick)];
  if (kind < 1 || kind > 5) return;
  const Vector3 at = Object()->Position();
  SceneObject* powerUp = World::Instantiate(kPowerUps[kind - 1], {at.x, at.y, kPowerUpZ}, Quaternion::Identity());
  if (SceneObject* look = powerUp->Child(0))
    if (auto* a = look->GetComponent<Animation>()) {
      a->Play();
      a->PlayQueued("PowerUpIdle");
    }
}

void Enemy::GoblinKamikazaLaugh() {
  if (!Object()->ActiveInHierarchy()) return;
  SoundManager* s = Sound();
  // The laugh is one AudioSource held by SoundManager, so with several goblins a laugh already
  // playing is left to finish.
  AudioSource* laugh = s ? s->goblinLaugh.get() : nullptr;
  if (laugh && !laugh->clip.empty() && SoundManager::soundOn == 1 && !laugh->IsPlaying()) laugh->Play();
}
