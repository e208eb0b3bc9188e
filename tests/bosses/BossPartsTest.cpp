// The plane boss's vehicle and parts on a template copy of their own: hit points by stage and
// main-gun level, waves armed in list order 0.75 s apart, bursts by variant, a part that dies once,
// the turret bullet's aim and removal, and the template checks.
#include "engine/ComponentTypes.h"
#include "engine/LoadContext.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/bosses/Boss.h"
#include "engine/render/SpriteRenderer.h"
#include "game/bosses/BossStars.h"
#include "game/bosses/MainGun.h"
#include "game/bosses/SmallWingTurret.h"
#include "game/bosses/SmallWingTurretBullet.h"
#include "tests/bosses/BossFixture.h"

using namespace engine;

namespace {

class BossPartsTest : public BossFightTest {
 protected:
  // The plane boss of that variant at stage `stage`, copied and activated, its start computation run.
  BossPlane& MakePlane(int variant, int stage = 1, int gunLevel = 0) {
    LevelGenerator::currentStage = stage;
    Zorvik::mainGunLvl = gunLevel;
    World::CreateObject("BossStars")->AddComponent<BossStars>();
    SceneObject* o = World::Instantiate("Boss/BossPlaneHOLDER" + std::to_string(variant), {0, 0, -20},
                                        Quaternion::Identity());
    Step();
    return *o->GetComponent<BossPlane>();
  }
  static bool Armed(const BossPlane& boss, int entry) {
    return boss.Parts()[size_t(entry)]->GetComponent<Collider2D>()->Enabled();
  }
  static BossPart& Part(const BossPlane& boss, int entry) {
    return *boss.Parts()[size_t(entry)]->GetComponent<BossPart>();
  }
  static int Count(const char* name) {
    int n = 0;
    for (SceneObject* r : World::Roots())
      if (r->name == name && !r->Destroyed()) ++n;
    return n;
  }
};

TEST_F(BossPartsTest, PartHitPointsGainTheBonusOfStageAndMainGunLevel) {
  struct Case {
    int stage, gunLevel, partBonus, mainGunBonus;
  } cases[] = {{1, 0, 1300, 1950}, {4, 3, 1240, 1890}, {12, 3, 1673, 2540}};
  const auto& base = Content::Template("Boss/BossPlaneHOLDER2").GetComponent<BossPlane>();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stage);
    FreshLaunch();
    BossPlane& boss = MakePlane(2, c.stage, c.gunLevel);
    EXPECT_EQ(boss.smallWingTurretHealth, base->smallWingTurretHealth + c.partBonus);
    EXPECT_EQ(boss.wingLaserGunLargeHealth, base->wingLaserGunLargeHealth + c.partBonus);
    EXPECT_EQ(boss.mainGunHealth, base->mainGunHealth + c.mainGunBonus);
    EXPECT_EQ(boss.wingTurretSmallHealth, 0) << "a field left at 0 stays 0";
    EXPECT_EQ(boss.health, 2 * boss.smallWingTurretHealth + boss.tailGunHealth + 2 * boss.wingTurretLargeHealth +
                               2 * boss.wingLaserGunLargeHealth + boss.mainGunHealth);
    EXPECT_EQ(boss.healthStart, boss.health);
    EXPECT_EQ(Part(boss, 0).health, boss.smallWingTurretHealth) << "the parts take the raised values";
    EXPECT_EQ(Part(boss, 7).health, boss.mainGunHealth);
  }
}

// From stage 10 the plane is repainted once in a colour of its palette: all eighteen sprites, the
// damaged looks included. Before, it keeps the template's colours.
TEST_F(BossPartsTest, FromStageTenThePlaneIsRepaintedInOneColourOfItsPalette) {
  const char* painted[] = {"PlaneBodyHolder/PlaneBody", "PlaneBodyHolder/PlaneBodyDamaged",
                           "PlaneWingLeftHolder/PlaneWing", "PlaneWingRightHolder/PlaneWingDamaged",
                           "PlaneWingLeftHolder/PlaneEngineLaserGunSmallLeft/AnimationHolder/Damaged/PlaneEngineDamaged",
                           "PlaneWingRightHolder/PlaneEngineLaserGunBigRight/AnimationHolder/Normal/PlaneEngine",
                           "PlaneWingSmallLeftHolder/Normal/PlaneWingSmall",
                           "PlaneWingSmallRightHolder/Damaged/PlaneWingDamaged"};
  auto colourOf = [](const BossPlane& boss, const char* path) {
    SceneObject* o = boss.Object()->FindChild(std::string("AnimationHolder/") + path);
    EXPECT_NE(o, nullptr) << path;
    return o ? o->GetComponent<SpriteRenderer>()->color : Color{};
  };
  for (int stage : {9, 10, 12}) {
    SCOPED_TRACE(stage);
    FreshLaunch();
    BossPlane& boss = MakePlane(3, stage);
    const Color first = colourOf(boss, painted[0]);
    bool inPalette = false;
    for (const Color& c : boss.bossColors) inPalette = inPalette || c == first;
    EXPECT_EQ(inPalette, stage >= 10);
    if (stage >= 10) {
      for (const char* path : painted) EXPECT_EQ(colourOf(boss, path), first) << path;
    }
  }
}

// Variant 2: entries 0-2 are wave 1, 3-6 wave 2 (both sides 2), 7 the main gun. Killing a wave
// arms the next 0.75 s later, and the bar reaches 0 with the main gun.
TEST_F(BossPartsTest, WavesAreArmedInListOrderThreeQuartersOfASecondAfterTheLastDeath) {
  BossPlane& boss = MakePlane(2);
  EXPECT_EQ(boss.turretsFirstWave, 3);
  EXPECT_EQ(boss.turretsSecondWave, 4);
  EXPECT_EQ(boss.leftWingCount, 2);
  EXPECT_EQ(boss.rightWingCount, 2);
  for (int i = 0; i < 8; ++i) EXPECT_FALSE(Armed(boss, i)) << i;
  boss.FireAway();
  for (int i = 0; i < 8; ++i) EXPECT_EQ(Armed(boss, i), i < 3) << i;
  auto killWave = [&](int from, int to) {
    for (int i = from; i <= to; ++i) Part(boss, i).TakeDamage(1 << 20);
  };
  killWave(0, 2);
  Step(44);
  EXPECT_FALSE(Armed(boss, 3)) << "not yet";
  Step(2);
  for (int i = 3; i <= 6; ++i) EXPECT_TRUE(Armed(boss, i)) << i;
  EXPECT_FALSE(Armed(boss, 7));
  EXPECT_EQ(boss.currentWave, 4);
  killWave(3, 6);
  EXPECT_EQ(boss.leftWingCount, 0);
  EXPECT_EQ(boss.rightWingCount, 0);
  Step(46);
  EXPECT_TRUE(Armed(boss, 7));
  EXPECT_EQ(boss.currentWave, 1);
  Part(boss, 7).TakeDamage(1 << 20);
  EXPECT_EQ(boss.health, 0);
  EXPECT_FLOAT_EQ(boss.healthFillRate, 0);
}

TEST_F(BossPartsTest, ADeadPartTakesNoMoreDamageAndCountsItsWaveOnce) {
  BossPlane& boss = MakePlane(1);
  boss.FireAway();
  BossPart& part = Part(boss, 0);
  const int before = boss.health, had = part.health;
  part.TakeDamage(30);
  EXPECT_EQ(boss.health, before - 30);
  part.TakeDamage(1 << 20);
  EXPECT_EQ(boss.health, before - had) << "the pool pays what the part had, no more";
  EXPECT_EQ(boss.currentWave, 1);
  part.TakeDamage(1 << 20);
  part.TakeDamage(5);
  EXPECT_EQ(boss.health, before - had);
  EXPECT_EQ(boss.currentWave, 1) << "no second countdown";
  Step(60 * 3);
  const int stars = Count("StarHolder");
  EXPECT_GE(stars, 10);
  EXPECT_LE(stars, 20) << "one shower";
}

// Bursts by variant: the shot times of one turret, armed at 0 (first shot 1 s later). The call after
// the last shot schedules the pause; the next burst starts with the first call after it.
TEST_F(BossPartsTest, TurretsFireBurstsByVariant) {
  struct Case {
    int variant, burst;
    float gap, pauseAfterLast;
  } cases[] = {{1, 5, 0.4f, 4.0f}, {3, 10, 0.2f, 2.8f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.variant);
    FreshLaunch();
    BossPlane& boss = MakePlane(c.variant);
    auto* turret = dynamic_cast<SmallWingTurret*>(&Part(boss, 0));
    ASSERT_NE(turret, nullptr);
    EXPECT_FLOAT_EQ(SmallWingTurretBullet::speed, c.variant == 1 ? 5 : 10);
    turret->FireAway();
    std::vector<double> shots;
    const double t0 = Time::time;
    for (int f = 0; f < 60 * 14; ++f) {
      const int before = turret->burstCount;
      Step();
      if (turret->burstCount != before && turret->burstCount > 0) shots.push_back(Time::time - t0);
    }
    ASSERT_GE(int(shots.size()), c.burst + 1);
    EXPECT_NEAR(shots[0], 1, 0.02);
    for (int i = 1; i < c.burst; ++i) EXPECT_NEAR(shots[size_t(i)] - shots[size_t(i - 1)], c.gap, 0.02) << i;
    EXPECT_NEAR(shots[size_t(c.burst)] - shots[size_t(c.burst - 1)], c.pauseAfterLast, 0.03) << "the pause";
  }
}

// A part's shower: 10 to 20 stars (never 21), one every 0.1 s from the first at once, around the
// point given and at the stars' depth; the point is read afresh for each star.
TEST_F(BossPartsTest, ADelayedShowerLaysItsStarsATenthOfASecondApartAroundTheLatestPoint) {
  for (int shower = 0; shower < 8; ++shower) {
    SCOPED_TRACE(shower);
    World::Reset();
    auto* stars = World::CreateObject("BossStars")->AddComponent<BossStars>();
    stars->spawnPosition = {10, 20, 0};
    stars->GenerateCoins(10, 21);
    std::vector<int> counts;
    for (int f = 0; f < 60 * 3; ++f) {
      if (f == 30) stars->spawnPosition = {-40, 100, 0};  // a second part falls
      Step();
      counts.push_back(Count("StarHolder"));
    }
    const int n = counts.back();
    EXPECT_GE(n, 10);
    EXPECT_LE(n, 20);
    EXPECT_EQ(counts[0], 1) << "the first at once";
    EXPECT_EQ(counts[4], 1);
    EXPECT_EQ(counts[5], 2) << "the next a tenth of a second (six frames) later";
    for (SceneObject* r : World::Roots()) {
      if (r->name != "StarHolder") continue;
      const Vector3 p = r->Position();
      EXPECT_FLOAT_EQ(p.z, -45);
      const bool first = std::fabs(p.x - 10) <= 6 && std::fabs(p.y - 20) <= 6;
      const bool second = std::fabs(p.x + 40) <= 6 && std::fabs(p.y - 100) <= 6;
      EXPECT_TRUE(first || second) << p.x << "," << p.y;
    }
  }
}

TEST_F(BossPartsTest, TheTurretBulletAimsAtThePlayerAndIsRemovedFarOutsideTheView) {
  SmallWingTurretBullet aim;
  SmallWingTurretBullet::speed = 10;
  // The target and the shot on one line from the origin: no division by that 0.
  aim.Aim({0, 0, -10}, {0, 0, -5}, 1);
  EXPECT_TRUE(std::isfinite(aim.direction.x) && std::isfinite(aim.direction.y));
  aim.Aim({0, 10, -20}, {3, 0, 0}, 6);
  EXPECT_LT(aim.direction.y, 0);
  EXPECT_GT(aim.direction.x, 0);
  EXPECT_FLOAT_EQ(aim.actualSpeed, 10) << "downwards: the base speed";
  aim.Aim({0, -10, -20}, {0, 0, 0}, 6);
  EXPECT_FLOAT_EQ(aim.actualSpeed, 16) << "upwards on a stage divisible by 3";
  aim.Aim({0, -10, -20}, {0, 0, 0}, 5);
  EXPECT_FLOAT_EQ(aim.actualSpeed, 13);

  // Fired sideways past the edge of the view, a bullet goes once far enough out.
  SceneObject* cam = World::CreateObject("Main Camera");
  auto* camera = cam->AddComponent<Camera>();
  camera->orthographicSize = 15;
  camera->main = true;
  cam->SetPosition({0, 0, -30});
  Ref<SceneObject> shot = World::CreateObject("Shot");
  auto* bullet = shot->AddComponent<SmallWingTurretBullet>();
  Step();
  bullet->available = false;
  bullet->direction = {1, 0, 0};
  bullet->actualSpeed = 30;
  Step(60);
  EXPECT_FALSE(shot) << "gone after flying 30 units sideways";
}

TEST_F(BossPartsTest, BadTemplatesAreContentErrorsNamingTheField) {
  struct Case {
    const char* name;
    int bossLevel;
    int parts;
    const char* field;
  } cases[] = {{"level 0", 0, 5, "bossLevel"}, {"level 4", 4, 5, "bossLevel"}, {"short list", 1, 4, "TurretsLevel1"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SceneObject* o = World::CreateObject("BossPlaneHOLDERTest");
    o->SetActive(false);
    auto* boss = o->AddComponent<BossPlane>();
    boss->bossLevel = c.bossLevel;
    for (int i = 0; i < c.parts; ++i) boss->TurretsLevel1.push_back(World::CreateObject("Part", o));
    try {
      o->SetActive(true);
      ADD_FAILURE() << "no error";
    } catch (const ContentError& e) {
      EXPECT_NE(std::string(e.what()).find("BossPlaneHOLDERTest"), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find(c.field), std::string::npos) << e.what();
    }
    World::Reset();
  }
}

}  // namespace

namespace {

using SinglePoolBossTest = BossFightTest;

// 400 hit points at 5 a main-gun bullet: 80 hits empty the bar and leave it standing, the 81st
// ends it (and that bullet flies on); other tags do nothing.
TEST_F(SinglePoolBossTest, TheSimpleBodyTakesEightyMainGunHitsAndFallsOnTheNext) {
  SceneObject* body = World::CreateObject("Boss");
  auto* boss = body->AddComponent<Boss>();
  SceneObject* bar = World::CreateObject("HealthBar", body);
  World::CreateObject("BossHit", body);
  SceneObject* bullet = World::CreateObject("Bullet");
  auto* col = bullet->AddComponent<BoxCollider2D>();
  SceneObject* wing = World::CreateObject("Wing");
  wing->tag = "WingBullet";
  auto* wingCol = wing->AddComponent<BoxCollider2D>();
  Step();
  boss->OnTriggerEnter(*wingCol);
  EXPECT_EQ(boss->health, 400);
  bullet->tag = "PlayerBullet";
  for (int i = 0; i < 80; ++i) {
    bullet->SetActive(true);
    boss->OnTriggerEnter(*col);
    EXPECT_FALSE(bullet->ActiveSelf());
  }
  EXPECT_EQ(boss->health, 0);
  EXPECT_NEAR(bar->LocalScale().x, 0, 1e-4);
  EXPECT_TRUE(body->ActiveSelf());
  bullet->SetActive(true);
  boss->OnTriggerEnter(*col);
  EXPECT_FALSE(body->ActiveSelf());
  EXPECT_TRUE(bullet->ActiveSelf());
}

}  // namespace
