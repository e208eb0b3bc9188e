// Enemies: hit points when created, damage by source, death and what it pays, drops, shooting.
#include "EnemyFixture.h"

#include "engine/animation/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider2D.h"
#include "game/core/BestStage.h"
#include "game/level/EnemyBullet.h"
#include "game/level/EnemyDamage.h"
#include "game/level/EnemyDeleteEvent.h"
#include "game/level/EnemyTriggerEvent.h"
#include "engine/Settings.h"
#include "game/player/GameManager.h"

using namespace engine;

namespace {

// One row of the health table. Most expected values are written as sums so that the parts can be
// told apart.
struct HealthCase {
  const char* name;
  Enemy::EnemyType type;
  int kind;
  int bestStage;  // 0: none saved
  int stage;
  int expected;
};

class StartingHealth : public EnemyTest, public ::testing::WithParamInterface<HealthCase> {};

// Best stage and stage are both set before the enemy is made, because MakeEnemy switches the body
// on last and health is worked out at that moment.
TEST_P(StartingHealth, FollowsTheTablesTheKindTheBestStageAndTheStage) {
  const HealthCase& c = GetParam();
  if (c.bestStage > 0) BestStage::Write(c.bestStage);
  LevelGenerator::currentStage = c.stage;
  OpenRange();
  Enemy* e = MakeEnemy(InView(), c.type, c.kind);
  EXPECT_EQ(e->health, c.expected);
}

using T = Enemy::EnemyType;
// Rows that differ in one input show what it adds. For the straight goblin, a best stage of 2
// lifts 110 to 160, and stage 3 lifts 110 to 150; with both, 200 is 110 + 50 + 40.
INSTANTIATE_TEST_SUITE_P(
    Enemy, StartingHealth,
    ::testing::Values(
        HealthCase{"StraightGoblinNoBestStage", T::AirBasic, 0, 0, 1, 50 + 6 * 10},
        HealthCase{"StraightGoblinBestStage2", T::AirBasic, 0, 2, 1, 160},
        HealthCase{"StraightGoblinStage3", T::AirBasic, 0, 0, 3, 150},
        HealthCase{"StraightGoblinStage3BestStage3", T::AirBasic, 0, 3, 3, 200},
        HealthCase{"JetPackBestStage2", T::AirBasic, 19, 2, 1, 110 + 600},
        HealthCase{"IntermediateWithoutBonusKind", T::AirIntermediate, 20, 5, 1, 100 + 60},
        HealthCase{"AdvancedAlwaysGetsItsBonus", T::AirAdvanced, 0, 0, 1, 150 + 120 + 1000},
        HealthCase{"TankStaticBeforeStage2", T::GroundAndWaterStatic, 0, 0, 1, 70 + 6 * 50 - 150},
        HealthCase{"CatapultAfterStage2", T::GroundAndWaterStatic, 3, 2, 1, 370 + 140},
        HealthCase{"ShipAfterStage2", T::GroundAndWaterMobile, 1, 2, 2, 90 + 300 + 40 + 20}),
    [](const auto& info) { return std::string(info.param.name); });

// Overwriting one shadow copy makes it disagree with the saved 4. The goblin then gets 110, the
// value without a best stage, and not the 160 that a best stage of 2 gives.
TEST_F(EnemyTest, ABestStageWhoseShadowCopiesDisagreeCountsAsOne) {
  BestStage::Write(4);
  Settings::SetInt(std::string(BestStage::kShadowKeyB), 1);
  OpenRange();
  EXPECT_EQ(MakeEnemy(InView())->health, 110);
}

// The gun levels are read when the enemy is created, so they must be set before MakeEnemy. They
// raise the same goblin from 110 to 1090.
TEST_F(EnemyTest, UpgradedGunsMeetTougherGoblins) {
  OpenRange();
  Zorvik::mainGunLvl = 10;
  Zorvik::laserLvl = 3;
  EXPECT_EQ(MakeEnemy(InView())->health, 1000 + 5 * 10 + 40);
}

// Stages 1, 2 and 5 give 22, 42 and 102. The stage is set before each enemy is made, because
// damage is fixed at creation.
TEST_F(EnemyTest, BulletDamageGrowsWithTheStage) {
  for (int stage : {1, 2, 5}) {
    SCOPED_TRACE(stage);
    LevelGenerator::currentStage = stage;
    OpenRange();
    EXPECT_EQ(MakeEnemy(InView())->damage, 22 + 20 * (stage - 1));
  }
}

TEST_F(EnemyTest, AKillPaysScoreStarsAndTheDropCountOnceAndPlaysTheDeathOnItsParent) {
  LevelGenerator::currentStage = 2;
  OpenRange();
  // A drop threshold far above one kill keeps the kill counter from being reset, so it can be
  // checked as 1 below.
  Zorvik::collectableNumber = 100;
  const int scoreBefore = Zorvik::score;
  Enemy* e = MakeEnemy(InView());
  // Holds the enemy's parent through a Ref, which reads as null once the object is destroyed. The
  // last check depends on that.
  Ref<SceneObject> mover = e->Object()->Parent();
  mover->AddComponent<EnemyDeleteEvent>();
  auto* death = mover->AddComponent<Animation>();
  death->AddClip(AnimationClip::Get("Enemies/EnemyDeath"), "Death");
  e->TakeDamage(e->health + 1);
  // At stage 2 a kill pays twice 25, so 50.
  EXPECT_EQ(Zorvik::score - scoreBefore, 2 * 25);
  EXPECT_EQ(Enemy::enemiesKilled, 1);
  EXPECT_EQ(Zorvik::enemiesKilledFromLastCollectable, 1);
  EXPECT_TRUE(death->IsPlaying("Death"));
  EXPECT_FALSE(e->canShoot);
  // The number of stars is random, so it is recorded here and must be the same after the extra
  // hits.
  const int stars = Count("StarHolder");
  EXPECT_GE(stars, 0);
  EXPECT_LE(stars, 4);

  // Two further hits reach the dying enemy, one by contact and one by a direct call. Neither may
  // pay again while the death clip is still running.
  Source("PlayerBullet", e->Object()->Position());
  e->TakeDamage(5000);  // a ram after the kill
  Step(2);
  EXPECT_EQ(Zorvik::score - scoreBefore, 50) << "a dead goblin pays nothing more";
  EXPECT_EQ(Enemy::enemiesKilled, 1);
  EXPECT_EQ(Count("StarHolder"), stars);
  StepSeconds(0.6f);
  EXPECT_EQ(mover.get(), nullptr) << "the death clip removes the enemy";
}

// The fixture seeds the generator, so these sixty kills draw the same star counts on each run.
// Changing the seed or the number of draws can lose the none or four case.
TEST_F(EnemyTest, StarsPerKillRangeFromNoneToFourNearTheEnemy) {
  OpenRange();
  bool sawNone = false, sawFour = false;
  for (int i = 0; i < 60; ++i) {
    Enemy* e = MakeEnemy(InView());
    const Vector3 at = e->Object()->Position();
    e->TakeDamage(10000);
    int n = 0;
    for (SceneObject* r : World::Roots())
      if (r->name == "StarHolder" && !r->Destroyed()) {
        ++n;
        const Vector3 p = r->Position();
        // Two units is the limit on each axis; the extra 0.001 only absorbs float rounding.
        EXPECT_LE(std::abs(p.x - at.x), 2.001f);
        EXPECT_LE(std::abs(p.y - at.y), 2.001f);
        EXPECT_EQ(p.z, -45);
        // The stars are removed so that the next enemy's count starts from zero.
        World::Destroy(r);
      }
    EXPECT_LE(n, 4);
    sawNone = sawNone || n == 0;
    sawFour = sawFour || n == 4;
    Step();
  }
  EXPECT_TRUE(sawNone && sawFour);
}

// The parameter says whether the kills happen in boss time.
class Drops : public EnemyTest, public ::testing::WithParamInterface<bool> {};

// Power-ups dropped by enemies: the test range's own lie at z 0.
SceneObject* DroppedPowerUp() {
  // rfind with position 0 matches only names that begin with the prefix. The depth of -46 then
  // sets enemy drops apart from the power-ups already in the range; null means nothing was
  // dropped.
  for (SceneObject* r : World::Roots())
    if (r->name.rfind("PowerUp_", 0) == 0 && r->Position().z == -46 && !r->Destroyed()) return r;
  return nullptr;
}

// With the threshold at 8 and the counter at 0, the eighth kill is the one that draws. In boss
// time the counters still move on, and only the power-up is withheld.
TEST_P(Drops, TheNthKillDrawsAPowerUpButNoneAppearsInBossTime) {
  const bool bossTime = GetParam();
  OpenRange();
  GameManager::Instance()->bossTime = bossTime;
  Zorvik::collectableNumber = 8;
  Zorvik::enemiesKilledFromLastCollectable = 0;
  Vector3 at;
  for (int i = 0; i < 8; ++i) {
    // Checked before each kill, so a drop after any of the first seven would be caught.
    EXPECT_EQ(DroppedPowerUp(), nullptr) << "kill " << i;
    Enemy* e = MakeEnemy(InView(float(i) - 4));
    // Overwritten on each pass, so after the loop it holds the place of the eighth enemy, where
    // the drop must lie.
    at = e->Object()->Position();
    e->TakeDamage(10000);
  }
  EXPECT_EQ(Zorvik::enemiesKilledFromLastCollectable, 0) << "the counters reset, boss time or not";
  // The threshold for the next drop is drawn anew and must be between 8 and 15.
  EXPECT_GE(Zorvik::collectableNumber, 8);
  EXPECT_LE(Zorvik::collectableNumber, 15);
  SceneObject* drop = DroppedPowerUp();
  if (bossTime) {
    EXPECT_EQ(drop, nullptr);
  } else {
    ASSERT_NE(drop, nullptr);
    EXPECT_EQ(drop->Position(), (Vector3{at.x, at.y, -46}));
  }
}

INSTANTIATE_TEST_SUITE_P(Enemy, Drops, ::testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "BossTime" : "Play"); });

// generatedCollectable is a position in the list, not the value stored there: with the list {3} it
// must be 0.
TEST_F(EnemyTest, TheDrawnDropNeverRepeatsItsPositionAndAOneKindListTakesIt) {
  OpenRange();
  Enemy* e = MakeEnemy(InView());
  for (int i = 0; i < 50; ++i) {
    const int before = Zorvik::lastGeneratedCollectable;
    e->CollectableOnDeath();
    EXPECT_NE(Zorvik::generatedCollectable, before);
  }
  // The only position may equal the last one drawn, so the rule against repeats has to give way
  // here.
  Zorvik::collectables = {3};
  e->CollectableOnDeath();  // must not look for a different one for ever
  EXPECT_EQ(Zorvik::generatedCollectable, 0);
  // An empty list offers nothing to draw. No check follows, so it is enough that the call returns.
  Zorvik::collectables.clear();
  e->CollectableOnDeath();
}

// The two limits are not alike: 22.5 above the camera shields an enemy from contact, while 23
// below does not. Being that far below only stops it from shooting.
TEST_F(EnemyTest, AnEnemyFarAboveTheViewTakesNoContactDamageButOneFarBelowStillDoes) {
  OpenRange();
  Enemy* above = MakeEnemy(InView(-3, 22.5f));
  Enemy* below = MakeEnemy(InView(3, -23));
  const int a = above->health, b = below->health;
  Source("PlayerBullet", above->Object()->Position());
  Source("PlayerBullet", below->Object()->Position());
  Step(2);
  EXPECT_EQ(above->health, a) << "not in play yet";
  EXPECT_EQ(b - below->health, Zorvik::mainGunDamage) << "still hit";

  below->HasGun = true;
  below->FireBullet();
  // The refused shot must leave the shared index alone as well, so it uses up no bullet.
  EXPECT_EQ(Enemy::bulletIndex, 0) << "one more than 22 below the camera does not shoot";
}

// The first free bullet of the shared pool, in pool order from the shared index.
EnemyBullet* PoolBullet(int i) { return World::Find("EnemyBulletPool")->Child(i)->GetComponent<EnemyBullet>(); }

// At stage 3 the bullet must carry 22 + 2 * 20 = 62, taken from its shooter. One shot falls within
// the first 1.9 seconds and the second within the next 1.75.
TEST_F(EnemyTest, AShooterInViewLaunchesPooledBulletsCarryingItsDamageEveryFireRate) {
  LevelGenerator::currentStage = 3;
  OpenRange();
  Enemy* e = MakeEnemy(InView(2, 6), Enemy::EnemyType::AirBasic, 0, true);
  Step(3);  // seen
  EXPECT_TRUE(e->canShoot);
  StepSeconds(1.9f);
  EXPECT_EQ(Enemy::bulletIndex, 1);
  EnemyBullet* b = PoolBullet(0);
  EXPECT_FALSE(b->available) << "in flight";
  EXPECT_EQ(b->Object()->GetComponent<EnemyDamage>()->damage, 22 + 40);
  EXPECT_EQ(EnemyBullet::liveCount, 1);
  StepSeconds(1.75f);
  EXPECT_EQ(Enemy::bulletIndex, 2);
}

// Index 500 is past the pool's end, so the shot starts over at bullet 0 and leaves 1. The next
// shot leaves 2, and the one without a pool changes nothing.
TEST_F(EnemyTest, TheSharedIndexWrapsAtOrPastThePoolSizeAndAPoolessSceneSkipsTheShot) {
  OpenRange();
  Enemy* e = MakeEnemy(InView(), Enemy::EnemyType::AirBasic, 0, true);
  Enemy::bulletIndex = 500;  // left from a scene with a bigger pool
  e->FireBullet();
  EXPECT_EQ(Enemy::bulletIndex, 1);
  // No frame has run since the shot, so the launch request is still set on the bullet.
  EXPECT_TRUE(PoolBullet(0)->initialized) << "the first bullet is asked to launch";
  e->FireBullet();
  e->enemyBulletPool = nullptr;
  e->FireBullet();
  EXPECT_EQ(Enemy::bulletIndex, 2) << "no pool: no shot";
}

TEST_F(EnemyTest, ABulletInFlightIsSkippedButTheIndexStillAdvances) {
  OpenRange();
  Enemy* e = MakeEnemy(InView(), Enemy::EnemyType::AirBasic, 0, true);
  const int n = World::Find("EnemyBulletPool")->ChildCount();
  // One shot more than the pool holds, with no frame in between: n shots ask each bullet once, and
  // the last wraps to bullet 0, which is already taken. The index still ends at 1 while only n
  // bullets fly.
  for (int i = 0; i < n + 1; ++i) e->FireBullet();
  Step();
  EXPECT_EQ(Enemy::bulletIndex, 1);
  EXPECT_EQ(EnemyBullet::liveCount, n) << "the wrapped shot found its bullet still flying";
}

// The name becomes the object's own name, which is the only thing besides the stage that differs
// between rows.
struct DamageNameCase {
  const char* name;
  int stage;
  int added;
};
class ProjectileDamage : public EnemyTest, public ::testing::WithParamInterface<DamageNameCase> {};

TEST_P(ProjectileDamage, RocketsAndLongBulletsGrowWithTheStage) {
  const DamageNameCase& c = GetParam();
  LevelGenerator::currentStage = c.stage;
  SceneObject* o = World::CreateObject(c.name);
  // Kept inactive until the base damage is written, so that the stage's growth is added to this
  // 100 when the object switches on.
  o->SetActive(false);
  o->AddComponent<EnemyDamage>()->damage = 100;
  o->SetActive(true);
  EXPECT_EQ(o->GetComponent<EnemyDamage>()->damage, 100 + c.added);
}

// All rows use stage 2: the rocket ends at 220 and the long bullets at 130 and 124. EnemyBullet7
// stays at 100.
INSTANTIATE_TEST_SUITE_P(Enemy, ProjectileDamage,
                         ::testing::Values(DamageNameCase{"HomingRocket", 2, 120}, DamageNameCase{"LongBullet3", 2, 30},
                                           DamageNameCase{"LongBulletJepPack", 2, 24},
                                           DamageNameCase{"EnemyBullet7", 2, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// The wing bullet goes first because the blocker switches off with the main gun bullet. In the
// other order there would be nothing left for the wing bullet to pass.
TEST_F(EnemyTest, ABlockerSoaksUpOneMainGunBulletOnly) {
  OpenRange();
  SceneObject* blocker = World::CreateObject("Blocker");
  blocker->layer = Layers::Index("EnemyPlane");
  blocker->SetPosition(InView());
  blocker->AddComponent<CircleCollider2D>()->radius = 1;
  blocker->AddComponent<EnemyTriggerEvent>();
  SceneObject* wing = Source("WingBullet", InView());
  Step(2);
  EXPECT_TRUE(blocker->ActiveSelf());
  EXPECT_TRUE(wing->ActiveSelf());
  SceneObject* main = Source("PlayerBullet", InView());
  Step(2);
  EXPECT_FALSE(blocker->ActiveSelf());
  EXPECT_FALSE(main->ActiveSelf());
}

}  // namespace

namespace {

// Clips played since the test began.
std::vector<std::string> Played() {
  std::vector<std::string> clips;
  for (const AudioSource::Event& e : AudioSource::Events())
    if (e.kind == AudioSource::Event::Played) clips.push_back(e.clip);
  return clips;
}
bool WasPlayed(const std::string& clip) {
  for (const std::string& c : Played())
    if (c == clip) return true;
  return false;
}

struct ExplosionCase {
  const char* name;
  Enemy::EnemyType type;
  int kind;
  const char* clip;  // empty: no explosion sound
};
class ExplosionSound : public EnemyTest, public ::testing::WithParamInterface<ExplosionCase> {};

// All four clips are checked in each case, so a wrong sound played beside the right one also
// fails. The catapult must play none of them.
TEST_P(ExplosionSound, FitsWhatExplodes) {
  const ExplosionCase& c = GetParam();
  OpenRange();
  Enemy* e = MakeEnemy(InView(), c.type, c.kind);
  // Cleared after the enemy is made, so only sounds caused by its death are looked at.
  AudioSource::Events().clear();
  e->TakeDamage(100000);
  for (const char* clip : {"EnemyPlaneExplode", "TurretExplode", "TankExplode", "ShipExplode"})
    EXPECT_EQ(WasPlayed(clip), std::string(clip) == c.clip) << clip;
}

using T = Enemy::EnemyType;
INSTANTIATE_TEST_SUITE_P(Enemy, ExplosionSound,
                         ::testing::Values(ExplosionCase{"Goblin", T::AirIntermediate, 4, "EnemyPlaneExplode"},
                                           ExplosionCase{"TankStatic", T::GroundAndWaterStatic, 0, "TankExplode"},
                                           ExplosionCase{"Turret2", T::GroundAndWaterStatic, 2, "TurretExplode"},
                                           ExplosionCase{"Catapult", T::GroundAndWaterStatic, 3, ""},
                                           ExplosionCase{"TankMobile", T::GroundAndWaterMobile, 0, "TankExplode"},
                                           ExplosionCase{"Ship", T::GroundAndWaterMobile, 1, "ShipExplode"}),
                         [](const auto& info) { return std::string(info.param.name); });

struct LaughCase {
  const char* name;
  Enemy::EnemyType type;
  int kind;
  int bestStage;
  bool laughs;
};
class KamikazeLaugh : public EnemyTest, public ::testing::WithParamInterface<LaughCase> {};

// The checks at 0.4 and about 0.6 seconds bracket the half second. Events are cleared before the
// enemy is made, because the delay runs from its creation.
TEST_P(KamikazeLaugh, SoundsHalfASecondAfterAKamikazeAppears) {
  const LaughCase& c = GetParam();
  // A best stage of 1 is left unsaved.
  if (c.bestStage > 1) BestStage::Write(c.bestStage);
  OpenRange();
  AudioSource::Events().clear();
  MakeEnemy(InView(), c.type, c.kind);
  StepSeconds(0.4f);
  EXPECT_FALSE(WasPlayed("GoblinLaugh"));
  StepSeconds(0.2f);
  EXPECT_EQ(WasPlayed("GoblinLaugh"), c.laughs);
}

// Intermediate kind 16 laughs only in the row with a saved best stage, while advanced kind 9 needs
// none. Kind 8 stays silent even with a best stage of 3.
INSTANTIATE_TEST_SUITE_P(Enemy, KamikazeLaugh,
                         ::testing::Values(LaughCase{"IntermediateVeteran", T::AirIntermediate, 16, 2, true},
                                           LaughCase{"IntermediateNewcomer", T::AirIntermediate, 16, 1, false},
                                           LaughCase{"AdvancedAlways", T::AirAdvanced, 9, 1, true},
                                           LaughCase{"OtherKind", T::AirAdvanced, 8, 3, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The enemy's height from the camera goes 17, 5, -15, 5, -25. At -15 it is out of view but within
// 22 below, so it stays armed; at -25 it is past that limit and is disarmed.
TEST_F(EnemyTest, AnEnemyShootsOnlyOnceSeenAndStopsWhenFarBelowTheView) {
  OpenRange();
  Enemy* e = MakeEnemy(InView(0, 17), Enemy::EnemyType::AirBasic, 0, true);  // above the view
  Step(3);
  EXPECT_FALSE(e->canShoot);
  e->Object()->Parent()->Translate({0, -12, 0});
  Step(3);
  EXPECT_TRUE(e->canShoot) << "in view";
  e->Object()->Parent()->Translate({0, -20, 0});  // just below the view: still armed
  Step(3);
  EXPECT_TRUE(e->canShoot);
  // Brought back into view first, so that the next move is again a departure from the view, this
  // time far below it.
  e->Object()->Parent()->Translate({0, 20, 0});
  Step(3);
  e->Object()->Parent()->Translate({0, -30, 0});  // leaves the view more than 22 below the camera
  Step(3);
  EXPECT_FALSE(e->canShoot);
}

}  // namespace
