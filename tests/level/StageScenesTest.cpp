// The seven stage scenes as content: each opens with its generator and pieces, and each is flown
// through by the real game (start tap, scroll, pieces leaving, boss time, the banner's call) until
// its boss is placed above the camera on the terrain it needs, without the generator ever finding
// no piece to lay.
#include <set>

#include "engine/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "game/bosses/BossVehicle.h"
#include "game/player/Zorvik.h"
#include "tests/level/LevelFixture.h"

using namespace engine;

namespace {

using StageScenesTest = LevelTest;

const char* const kStageScenes[] = {"Woods", "Ice", "Lava", "Sea", "Tropic", "Wasteland", "DarkWoods"};

TEST_F(StageScenesTest, BuildIndexesOneToSevenAreTheStageScenesEachItsOwnBiome) {
  ASSERT_GE(Scenes::Count(), 9);
  EXPECT_EQ(Scenes::NameOf(1), "Woods");
  std::set<int> biomes;
  std::set<std::string> pictures;
  for (int index = LevelGenerator::kFirstStageScene; index <= LevelGenerator::kLastStageScene; ++index) {
    const std::string name = Scenes::NameOf(index);
    SCOPED_TRACE(name);
    FreshLaunch();
    LevelGenerator& level = OpenStage(name.c_str(), 1);
    EXPECT_EQ(Scenes::ActiveIndex(), index);
    SceneObject* start = level.Object()->FindChild("TerrainPreset3");
    ASSERT_NE(start, nullptr);
    EXPECT_FALSE(start->GetComponent<MoveBg>()->isAvailable) << "the start piece counts when it leaves";
    for (SceneObject* piece : level.Object()->Children()) {
      SCOPED_TRACE(piece->name);
      auto* move = piece->GetComponent<MoveBg>();
      ASSERT_NE(move, nullptr);
      EXPECT_NE(move->endPos.get(), nullptr);
      EXPECT_NE(piece->FindChild("SnapObject"), nullptr);
      biomes.insert(move->stageSelected);
      EXPECT_EQ(move->stageSelected, start->GetComponent<MoveBg>()->stageSelected) << "one biome a scene";
      if (auto* picture = piece->FindChild("Picture")) pictures.insert(picture->GetComponent<SpriteRenderer>()->sprite);
    }
    const MoveBg::stage biome = start->GetComponent<MoveBg>()->stageSelected;
    const bool bridges = biome == MoveBg::woods || biome == MoveBg::darkWoods;
    EXPECT_EQ(level.Object()->FindChild("TerrainBossBridge") != nullptr, bridges);
    for (const char* needed : {"BossTime", "StageClearHolder/AnimationHolder", "StageText", "CheckpointHolder"})
      EXPECT_NE(World::Find(needed), nullptr) << needed;
    EXPECT_FALSE(level.warpZonePrefab.path.empty());
  }
  EXPECT_EQ(biomes.size(), 7u);
  EXPECT_GE(pictures.size(), 7u * 6) << "every biome draws its own ground, water, coast, trees and rocks";
  EXPECT_EQ(Scenes::NameOf(0), "SplashScene") << "the app opens on the splash scene";
  for (const char* test : {"Sample", "TestRange"}) {
    SCOPED_TRACE(test);
    EXPECT_GT(Scenes::IndexOf(test), Scenes::IndexOf("MainScene")) << "test scenes come last, out of every bag";
    EXPECT_GT(Scenes::IndexOf(test), Scenes::IndexOf("ComicScene"));
  }
  EXPECT_GT(Scenes::IndexOf("MainScene"), LevelGenerator::kLastStageScene);
}

// Stages 1 to 4 bring the plane (no terrain needed), the ship (water), the tank (ground) and the late
// pieces; every scene is flown through at each, at a quick scroll, to its placed boss.
TEST_F(StageScenesTest, EveryStageSceneReachesItsBossOnTheTerrainItNeedsWithNoEmptyDraw) {
  for (const char* scene : kStageScenes) {
    for (int stage = 1; stage <= 4; ++stage) {
      SCOPED_TRACE(std::string(scene) + " stage " + std::to_string(stage));
      FreshLaunch();
      Random::Seed(uint64_t(stage) * 31 + uint64_t(scene[0]));
      Log::StartCapture();
      LevelGenerator& level = OpenStage(scene, stage);
      StartPlaying();
      GameManager* game = GameManager::Instance();
      game->speed = 30;  // quick, and still under half a piece a frame
      auto* boss = level.currentBoss->GetComponent<BossVehicle>();
      ASSERT_NE(boss, nullptr);
      Zorvik::health = 1 << 28;  // whatever the waves do, the plane flies on
      int frames = 0;
      while (!boss->bossCanMove && frames < 60 * 90) {
        Step();
        ++frames;
      }
      ASSERT_TRUE(boss->bossCanMove) << "no boss after " << frames << " frames; passed " << LevelGenerator::terrainsPassed;
      EXPECT_TRUE(level.bossSummoned);
      EXPECT_TRUE(game->bossTime);
      EXPECT_GE(LevelGenerator::terrainsPassed, level.terenaUPocetku);
      const float cameraY = Camera::Main()->Object()->Position().y;
      EXPECT_NEAR(level.currentBoss->Position().y, cameraY + level.currentBossCameraOffsetY, 0.5);
      if (level.currentBossAvailableTerrainType != -1) {
        MoveBg* under = LaidPieceAt(level.currentBoss->Position().y);
        ASSERT_NE(under, nullptr);
        EXPECT_EQ(under->TerrainType, level.currentBossAvailableTerrainType) << under->Object()->name;
      }
      // The fight goes on over the stream, and a second summon changes nothing.
      PlaneManager* plane = PlaneManager::Instance();
      EXPECT_EQ(plane->dontSlowTime, SlowTimeBlock::None);
      EXPECT_FALSE(plane->bossTimePart);
      level.SummonBoss();
      EXPECT_EQ(plane->dontSlowTime, SlowTimeBlock::None);
      const int passed = LevelGenerator::terrainsPassed;
      game->speed = 30;
      Step(60 * 10);
      EXPECT_GT(LevelGenerator::terrainsPassed, passed + 2);
      EXPECT_NE(LaidPieceAt(Camera::Main()->Object()->Position().y + 14), nullptr) << "terrain runs on to the top";
      EXPECT_FALSE(Log::Contains("no terrain piece"));
      Log::StopCapture();
    }
  }
}

}  // namespace
