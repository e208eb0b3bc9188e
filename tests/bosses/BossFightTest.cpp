// The bosses fought end to end in the real stage scenes: a run from stage 1 meets the plane, the
// ship and the tank in turn; each fight has its banner, dialog, arrival and three waves of parts shot
// down by the player's guns, then the destruction, the warp zone, the stage clear and the next stage
// scene with the next stage's boss.
#include "game/bosses/BossTank.h"
#include "tests/bosses/BossFixture.h"

using namespace engine;

namespace {

TEST_F(BossFightTest, StagesOneToThreeAreEachWonAgainstTheirBossAndTheRunGoesOn) {
  LevelGenerator* level = &FlyToBanner("Woods", 1);
  for (int stage = 1; stage <= 3; ++stage) {
    SCOPED_TRACE(stage);
    auto* boss = level->currentBoss ? level->currentBoss->GetComponent<BossVehicle>() : nullptr;
    ASSERT_NE(boss, nullptr);
    const bool rightKind = stage == 1   ? boss->Object()->GetComponent<BossPlane>() != nullptr
                           : stage == 2 ? boss->Object()->GetComponent<BossShip>() != nullptr
                                        : boss->Object()->GetComponent<BossTank>() != nullptr;
    EXPECT_TRUE(rightKind) << "plane, ship, tank in turn";
    ASSERT_TRUE(StepUntil([&] { return boss->bossCanMove; }, kMinute)) << "the dialog leads to the call";
    PlaneManager* plane = PlaneManager::Instance();
    EXPECT_TRUE(plane->gameActive);
    EXPECT_FALSE(plane->bossTimePart);
    EXPECT_GT(boss->healthStart, 0);

    bool destroyed = false;
    for (int f = 0; f < 5 * kMinute && !destroyed; ++f) {
      HoldUnder(*boss);
      destroyed = PopUpHandler::Instance()->bossDestroyed;
    }
    ASSERT_TRUE(destroyed) << "wave " << boss->currentWave << " health " << boss->health;
    EXPECT_EQ(boss->health, 0);
    EXPECT_EQ(plane->dontSlowTime, SlowTimeBlock::UntilNextStage);
    Release();
    held_ = false;

    const int scene = Scenes::ActiveIndex();
    ASSERT_TRUE(StepUntil([&] { return LevelGenerator::currentStage == stage + 1; }, kMinute));
    Step(2);
    EXPECT_NE(Scenes::ActiveIndex(), scene) << "the next stage scene is drawn from the bag";
    EXPECT_GE(Scenes::ActiveIndex(), LevelGenerator::kFirstStageScene);
    EXPECT_LE(Scenes::ActiveIndex(), LevelGenerator::kLastStageScene);
    level = LevelGenerator::Instance();
    ASSERT_NE(level, nullptr);
    if (stage == 3) break;
    // The next stage starts by itself; fly it quickly to its banner.
    GameManager* game = GameManager::Instance();
    for (int f = 0; f < kMinute && !level->bossSummoned; ++f) {
      Zorvik::health = 1 << 28;
      if (game->speed > 0) game->speed = 30;
      Step();
    }
    ASSERT_TRUE(level->bossSummoned);
    game->speed = 4;
  }
  ASSERT_NE(level->currentBoss.get(), nullptr);
  EXPECT_NE(level->currentBoss->GetComponent<BossPlane>(), nullptr) << "stage 4 brings the plane again";
}

}  // namespace
