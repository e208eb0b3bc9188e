// The stage's boss as the level generator handles it: which template comes, parking, the call, the
// easing of the scroll, the placing above the camera and the following.
#include "engine/animation/Animation.h"
#include "tests/level/LevelFixture.h"

using namespace engine;

namespace {

using BossTest = LevelTest;

struct Variants {
  int plane, ship, tank;
  bool operator==(const Variants&) const = default;
};
Variants Counters() {
  return {LevelGenerator::currentBossPlaneLevel, LevelGenerator::currentBossShipLevel,
          LevelGenerator::currentBossTankLevel};
}

TEST_F(BossTest, EachStageLoadsItsTypeInTurnAndEachTypeGrowsToVariantThree) {
  const char* expected[] = {"BossPlaneHOLDER1", "BossShipHOLDER1", "BossTankHOLDER1", "BossPlaneHOLDER2",
                            "BossShipHOLDER2",  "BossTankHOLDER2", "BossPlaneHOLDER3", "BossShipHOLDER3",
                            "BossTankHOLDER3",  "BossPlaneHOLDER3", "BossShipHOLDER3"};
  for (int stage = 1; stage <= 11; ++stage) {
    SCOPED_TRACE(stage);
    LevelGenerator::currentStage = stage;  // as the stage transitions leave it
    LevelGenerator& level = BuildChain(MoveBg::woods, {0}, {});
    SceneObject* boss = level.currentBoss.get();
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(boss->name, expected[stage - 1]);
    EXPECT_FALSE(boss->ActiveSelf()) << "parked inactive";
    EXPECT_EQ(boss->Position(), (Vector3{0, -50, -30}));
    World::Reset();  // the next stage's scene
  }
  EXPECT_EQ(Counters(), (Variants{3, 3, 3}));
}

TEST_F(BossTest, AContinuedRunSetsTheVariantsAsIfTheEarlierStagesHadBeenPlayed) {
  const Variants table[] = {{1, 1, 1}, {2, 1, 1}, {2, 2, 1}, {2, 2, 2}, {3, 2, 2},
                            {3, 3, 2}, {3, 3, 3}, {3, 3, 3}, {3, 3, 3}};
  for (int s = 1; s <= 9; ++s) {
    SCOPED_TRACE(s);
    LevelGenerator::terrainsPassed = 5;
    MoveBg::hasBridge = true;
    LevelGenerator::SetUpContinuedRun(s);
    EXPECT_EQ(Counters(), table[s - 1]);
    EXPECT_EQ(LevelGenerator::currentStage, s);
    EXPECT_TRUE(LevelGenerator::checkpoint);
    EXPECT_EQ(LevelGenerator::terrainsPassed, 0);
    EXPECT_FALSE(MoveBg::hasBridge);
  }
}

// Called at camera height 100: the boss waits a second, eases the scroll to its speed at 0.2 a frame,
// then is placed above the camera by its type and keeps that height as the camera climbs.
TEST_F(BossTest, TheCalledBossEasesTheScrollThenIsPlacedAboveTheCameraAndFollowsIt) {
  struct Case {
    int stage;
    int terrain;     // what it told the generator it needs
    float offsetY, z;
  } cases[] = {{1, -1, 7, -19.5f}, {2, 2, 7, -21}, {3, 0, 3, -30}, {6, 0, 3, -30}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stage);
    FreshLaunch();
    LevelGenerator::SetUpContinuedRun(c.stage);
    LevelGenerator& level = BuildChain(MoveBg::woods, {0}, {});
    EXPECT_EQ(level.currentBossAvailableTerrainType, c.terrain);
    auto* boss = level.currentBoss->GetComponent<BossVehicle>();
    ASSERT_NE(boss, nullptr);
    camera_->Object()->SetPosition({0, 100, -30});
    game_->speed = boss->bgMovingSpeed + 1;  // five steps of 0.2 away
    level.CallBoss();
    EXPECT_TRUE(level.currentBoss->ActiveSelf());
    Step(60);
    EXPECT_FALSE(boss->bossCanMove) << "still within its first second";
    EXPECT_FLOAT_EQ(game_->speed, boss->bgMovingSpeed + 1);
    int frames = 0;
    for (; game_->speed != boss->bgMovingSpeed && frames < 10; ++frames) {
      EXPECT_FALSE(boss->bossCanMove);
      Step();
    }
    EXPECT_GE(frames, 5);
    EXPECT_LE(frames, 6) << "0.2 a frame, landing on the speed";
    ASSERT_TRUE(boss->bossCanMove) << "placed in the frame of the last step";
    EXPECT_EQ(level.currentBossCameraOffsetY, int(c.offsetY));
    EXPECT_EQ(boss->cameraOffsetY, int(c.offsetY));
    EXPECT_NEAR(level.currentBoss->Position().y, 100 + c.offsetY, 1e-3);
    EXPECT_FLOAT_EQ(level.currentBoss->Position().z, c.z);
    camera_->Object()->SetPosition({0, 160, -30});
    Step();
    EXPECT_NEAR(level.currentBoss->Position().y, 160 + c.offsetY, 1e-3) << "it keeps its height on screen";
  }
}

TEST_F(BossTest, ABossAtTheScrollSpeedAlreadyIsPlacedInTheFirstFrameAfterItsWait) {
  LevelGenerator& level = BuildChain(MoveBg::woods, {0}, {});
  auto* boss = level.currentBoss->GetComponent<BossVehicle>();
  game_->speed = boss->bgMovingSpeed;
  level.CallBoss();
  Step(59);
  EXPECT_FALSE(boss->bossCanMove);
  Step(1);
  EXPECT_TRUE(boss->bossCanMove) << "the frame in which its second is over";
}

// The summon in the player's slow time: normal time comes back by itself (0.02 s of scaled time, so
// about twelve frames at 0.1), the banner plays, and the player's slow time and pause stay blocked.
TEST_F(BossTest, TheSummonEndsSlowTimeAndBlocksItForTheIntroduction) {
  LevelGenerator& level = OpenStage("Woods", 1);
  StartPlaying();
  Step(40);  // past the half second in which slow time is blocked
  Press({270, 300});
  Release();
  ASSERT_FLOAT_EQ(Time::timeScale, 0.1f);
  level.SummonBoss();
  PlaneManager* plane = PlaneManager::Instance();
  EXPECT_EQ(plane->dontSlowTime, SlowTimeBlock::ForNow);
  EXPECT_TRUE(plane->bossTimePart);
  EXPECT_TRUE(PlaneManager::pressedAndHold);
  EXPECT_TRUE(World::Find("BossTime")->Child(0)->GetComponent<Animation>()->IsPlaying());
  Step(15);
  EXPECT_FLOAT_EQ(Time::timeScale, 1);
  EXPECT_TRUE(plane->normalTime);
  Press({270, 300});
  Release();
  Step(5);
  EXPECT_FLOAT_EQ(Time::timeScale, 1) << "lifting the finger during the introduction keeps normal time";
}

}  // namespace
