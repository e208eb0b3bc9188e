// The plane boss fought end to end in the real stage scene: banner, dialog, arrival, three waves of
// parts shot down by the player's guns, the destruction, the warp zone, the stage clear and the
// next stage scene with stage 2.
#include "tests/bosses/BossFixture.h"

using namespace engine;

namespace {

TEST_F(BossFightTest, StageOneIsWonAgainstThePlaneBossAndTheRunGoesOnIntoStageTwo) {
  LevelGenerator& level = FlyToBanner("Woods", 1);
  BossPlane* boss = Plane(level);
  ASSERT_NE(boss, nullptr);
  ASSERT_TRUE(StepUntil([&] { return boss->bossCanMove; }, kMinute)) << "the dialog leads to the call";
  PlaneManager* plane = PlaneManager::Instance();
  EXPECT_TRUE(plane->gameActive);
  EXPECT_FALSE(plane->bossTimePart);

  const int start = boss->healthStart;
  EXPECT_GT(start, 0);
  int frames = 0;
  bool destroyed = false;
  for (; frames < 5 * kMinute && !destroyed; ++frames) {
    HoldUnder(*boss);
    destroyed = PopUpHandler::Instance()->bossDestroyed;
  }
  ASSERT_TRUE(destroyed) << "wave " << boss->currentWave << " health " << boss->health;
  EXPECT_EQ(boss->health, 0);
  EXPECT_EQ(plane->dontSlowTime, SlowTimeBlock::UntilNextStage);
  Release();

  const int scene = Scenes::ActiveIndex();
  ASSERT_TRUE(StepUntil([&] { return LevelGenerator::currentStage == 2; }, kMinute));
  Step(2);
  EXPECT_NE(Scenes::ActiveIndex(), scene) << "the next stage scene is drawn from the bag";
  EXPECT_GE(Scenes::ActiveIndex(), LevelGenerator::kFirstStageScene);
  EXPECT_LE(Scenes::ActiveIndex(), LevelGenerator::kLastStageScene);
  LevelGenerator* next = LevelGenerator::Instance();
  ASSERT_NE(next, nullptr);
  ASSERT_NE(next->currentBoss.get(), nullptr);
  EXPECT_NE(next->currentBoss->GetComponent<BossShip>(), nullptr) << "stage 2 brings the ship";
}

}  // namespace
