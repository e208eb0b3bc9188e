// After the boss: the stage clear (best stage, bonus, record, screen), the way to the next stage
// scene and its bag; the best-stage record itself; the texture scrollers.
#include <algorithm>
#include <memory>
#include <set>

#include "engine/Random.h"
#include "engine/Settings.h"
#include "engine/animation/Animation.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "game/core/BestStage.h"
#include "game/level/AnimatedTexture.h"
#include "game/level/OffsetTexture.h"
#include "game/player/PlaneRecords.h"
#include "game/player/Zorvik.h"
#include "tests/ads/AdsFixture.h"
#include "tests/level/LevelFixture.h"

using namespace engine;

namespace {

using StageClearTest = LevelTest;

// Writes the three settings directly instead of through BestStage::Write, so a test can leave a
// record whose shadows disagree with its best.
void StoreBest(int best, int shadowA, int shadowB) {
  Settings::SetInt(BestStage::kKey, best);
  Settings::SetInt(BestStage::kShadowKeyA, shadowA);
  Settings::SetInt(BestStage::kShadowKeyB, shadowB);
}

TEST_F(StageClearTest, TheBestStageCountsOnlyWhileBothShadowsAgree) {
  EXPECT_FALSE(BestStage::Exists());
  EXPECT_EQ(BestStage::Read(), 1);
  BestStage::Write(6);
  EXPECT_TRUE(BestStage::Exists());
  EXPECT_EQ(BestStage::Read(), 6);
  EXPECT_EQ(Settings::GetInt(BestStage::kShadowKeyA), 6 + BestStage::kOffsetA);
  EXPECT_EQ(Settings::GetInt(BestStage::kShadowKeyB), 6 + BestStage::kOffsetB);
  // The first three rows each break one of the three values of a valid 6. In the last row the
  // shadows agree with a best of 0, so only its being below 1 can turn it down.
  struct Case {
    const char* what;
    int best, a, b;
  } bad[] = {
      {"MaxStage edited alone", 9, 6 + BestStage::kOffsetA, 6 + BestStage::kOffsetB},
      {"first shadow off", 6, 7 + BestStage::kOffsetA, 6 + BestStage::kOffsetB},
      {"second shadow off", 6, 6 + BestStage::kOffsetA, 5 + BestStage::kOffsetB},
      {"below one", 0, BestStage::kOffsetA, BestStage::kOffsetB},
  };
  for (const Case& c : bad) {
    StoreBest(c.best, c.a, c.b);
    EXPECT_EQ(BestStage::Read(), 1) << c.what;
    // A record that Read turns down still exists, so Exists alone does not tell whether the stored
    // best counts.
    EXPECT_TRUE(BestStage::Exists()) << c.what;
  }
  Settings::DeleteKey(BestStage::kShadowKeyB);
  EXPECT_EQ(BestStage::Read(), 1) << "a shadow missing";
}

// Clearing a stage with a saved best: a new best is stored with its shadows and the checkpoint line
// shows; otherwise the line is hidden and the record left as it was.
TEST_F(StageClearTest, AStageClearRaisesTheBestStageOnlyAboveAValidOne) {
  const int a = BestStage::kOffsetA, b = BestStage::kOffsetB;
  // A tampered record reads as 1, and that is what the cleared stage is compared with. Stage 3 is
  // above 1 and replaces the tampered 5; stage 1 is not, so the 5 stays in the settings as it was.
  struct Case {
    const char* what;
    bool stored;
    int best, shadowA, shadowB;
    int stage;
    bool checkpointShown;
    int bestAfter;  // "MaxStage" afterwards; 0: absent
  } cases[] = {
      {"first clear of stage 1", false, 0, 0, 0, 1, false, 0},
      {"first clear of stage 3", false, 0, 0, 0, 3, true, 3},
      {"stage 3 under a best of 5", true, 5, 5 + a, 5 + b, 3, false, 5},
      {"stage 6 over a best of 5", true, 5, 5 + a, 5 + b, 6, true, 6},
      {"stage 3 under a tampered 5", true, 5, 4 + a, 5 + b, 3, true, 3},
      {"stage 1 under a tampered 5", true, 5, 5 + a, 4 + b, 1, false, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FreshLaunch();
    // The record goes in after the launch and before the stage opens, so that StageClear meets
    // exactly the row's values.
    if (c.stored) StoreBest(c.best, c.shadowA, c.shadowB);
    LevelGenerator& level = OpenStage("Woods", c.stage);
    level.StageClear();
    EXPECT_TRUE(level.stageCleared);
    // A stage scene opens with this holder findable, so null here means the clear has hidden it.
    EXPECT_EQ(World::Find("CheckpointHolder") != nullptr, c.checkpointShown);
    EXPECT_EQ(Settings::HasKey(BestStage::kKey), c.bestAfter != 0);
    if (c.bestAfter) {
      EXPECT_EQ(Settings::GetInt(BestStage::kKey), c.bestAfter);
    }
    if (c.checkpointShown) {
      // Read falls back to 1 when a shadow is wrong, and no row that shows the line clears stage
      // 1, so a match proves that all three values were written.
      EXPECT_EQ(BestStage::Read(), c.stage) << "stored with both shadows";
    }
  }
}

TEST_F(StageClearTest, AStageClearAddsTwoHundredPerStageSavesTheStarsAndShowsTheStage) {
  LevelGenerator& level = OpenStage("Woods", 5);
  Zorvik::score = 40;
  Zorvik::stars = 321;
  Zorvik::highScore = 900;
  Zorvik::bombWeaponNumber = 2;
  level.StageClear();
  // The 40 already held plus 200 for each of 5 stages: 40 + 1000 = 1040.
  EXPECT_EQ(Zorvik::score, 1040);
  // The record is read back, so the checks below are on what was saved and not on the static
  // fields set above.
  auto record = PlaneRecords::ReadUzengije();
  ASSERT_TRUE(record.has_value());
  EXPECT_EQ(record->stars, 321);
  // The score of 1040 is now above 900, yet the clear saves the high score as it stands.
  EXPECT_EQ(record->highScore, 900);
  EXPECT_EQ(record->bombWeaponNumber, 2);
  EXPECT_EQ(World::Find("StageText")->GetComponent<Text>()->text, "STAGE 5");
  EXPECT_TRUE(World::Find("StageClearHolder/AnimationHolder")->GetComponent<Animation>()->IsPlaying());
}

// From app launch: six draws go through indexes 2 to 7 (never the first stage's scene); the seventh
// finds the bag empty and refills it with the six indexes other than the scene now loaded.
TEST_F(StageClearTest, TheBagNeverDrawsTheFirstSceneFirstAndRefillsWithoutTheCurrentOne) {
  // The bag and minimalLevel are static and outlive a scene, so each seed begins with its own
  // launch; otherwise the second seed would start from the first one's refilled state.
  for (uint64_t seed : {1, 7, 42}) {
    SCOPED_TRACE(seed);
    FreshLaunch();
    Random::Seed(seed);
    ASSERT_TRUE(Scenes::LoadImmediately("Sea"));
    // The first bag does not leave out the current scene: Sea's own index is drawn among 2 to 7.
    // Only the refill skips it.
    const int current = Scenes::ActiveIndex();
    std::vector<int> first;
    for (int i = 0; i < 6; ++i) first.push_back(LevelGenerator::DrawNextStageScene());
    EXPECT_EQ(LevelGenerator::minimalLevel, 2);
    // The order of the draws is random, so they are sorted. Comparing vectors and not sets also
    // catches an index drawn twice.
    std::sort(first.begin(), first.end());
    EXPECT_EQ(first, (std::vector<int>{2, 3, 4, 5, 6, 7}));
    // An empty bag is not the same as one never filled: levels has to hold a value, and that value
    // has to be empty.
    ASSERT_TRUE(LevelGenerator::levels && LevelGenerator::levels->empty());
    std::vector<int> second{LevelGenerator::DrawNextStageScene()};
    // The draw that finds the bag empty lowers the minimum from 2 to 1. Indexes 1 to 7 without the
    // current one make six, and this draw has taken one of them, which leaves five.
    EXPECT_EQ(LevelGenerator::minimalLevel, 1);
    EXPECT_EQ(LevelGenerator::levels->size(), 5u);
    for (int i = 0; i < 5; ++i) second.push_back(LevelGenerator::DrawNextStageScene());
    std::sort(second.begin(), second.end());
    std::vector<int> others;
    for (int i = 1; i <= 7; ++i)
      if (i != current) others.push_back(i);
    EXPECT_EQ(second, others);
  }
}

TEST_F(StageClearTest, AfterTheBossTheCurtainClosesTheAdvertRunsAndTheNextStageSceneOpensAndStarts) {
  LevelGenerator& level = OpenStage("Woods", 1);
  LevelGenerator::checkpoint = false;  // the run's start tap was made
  // Nine pieces and a bridge are planted so that the 0 and false expected after the change prove a
  // reset.
  LevelGenerator::terrainsPassed = 9;
  MoveBg::hasBridge = true;
  auto recorder = std::make_unique<RecordingAdService>();
  // The pointer is taken before the move hands the recorder to AdService, which owns it from then
  // on; it is good only while that service is in use.
  RecordingAdService* ads = recorder.get();
  AdService::Use(std::move(recorder));
  level.DestroyTerrains();
  // The curtain is due at 120 frames of 1/60 s, so this stops one frame short to pin the moment
  // from both sides.
  Step(119);
  Animation* doors = World::Find("GUICamera/LoadingHolder 1/AnimationHolder")->GetComponent<Animation>();
  EXPECT_FALSE(doors->IsPlaying("LoadingArrival2New"));
  // Calls made while the stage opened are left out of the count. The size is asserted below
  // because the next lines index into the new calls.
  const size_t callsBefore = ads->calls.size();
  Step(1);
  EXPECT_TRUE(doors->IsPlaying("LoadingArrival2New")) << "after 2 s";
  ASSERT_EQ(ads->calls.size(), callsBefore + 2) << "the advert between stages";
  EXPECT_EQ(ads->calls[callsBefore].what, "load");
  EXPECT_EQ(ads->calls[callsBefore + 1].what, "play");
  // The next scene opens within these 2 s. `level` and `doors` belong to the scene left behind, so
  // the checks from here on go through statics, Scenes and Instance().
  Step(120);
  EXPECT_EQ(LevelGenerator::currentStage, 2);
  EXPECT_EQ(LevelGenerator::terrainsPassed, 0);
  EXPECT_FALSE(MoveBg::hasBridge);
  EXPECT_GE(Scenes::ActiveIndex(), 2) << "scene " << Scenes::ActiveName();
  EXPECT_LE(Scenes::ActiveIndex(), 7);
  EXPECT_EQ(Scenes::History().size(), 2u);
  ASSERT_NE(LevelGenerator::Instance(), nullptr);
  EXPECT_EQ(LevelGenerator::Instance()->currentBoss->name, "BossShipHOLDER1") << "stage 2 brings the ship";
  // 80 frames are about 1.33 s and 20 more make about 1.67 s, which puts the 1.5 s start between
  // the two checks.
  Step(80);
  EXPECT_FALSE(GameManager::canMove);
  Step(20);
  EXPECT_TRUE(GameManager::canMove) << "a following stage starts by itself 1.5 s after it opens";
}

TEST_F(StageClearTest, ABagIndexWithNoSceneLoadsWoodsInsteadOfLeavingTheCurtainClosed) {
  LevelGenerator& level = OpenStage("Woods", 1);
  // A bag that is not empty is not refilled, so the next draw can only give 42.
  LevelGenerator::levels = std::vector<int>{42};
  ExpectWarning("no scene with build index 42");  // the scenes service says so first
  ExpectWarning("no stage scene at build index 42; loading Woods");
  Log::StartCapture();
  level.DestroyTerrains();
  Step(241);
  EXPECT_TRUE(Log::Contains("no stage scene at build index 42; loading Woods"));
  // The name alone would also hold if nothing had loaded, since the run began in Woods; the second
  // history entry proves a new load.
  EXPECT_EQ(Scenes::History().size(), 2u);
  EXPECT_EQ(Scenes::ActiveName(), "Woods");
  Log::StopCapture();
}

// ---- texture scrollers ----

SpriteRenderer* Scrolled(const char* name) {
  SceneObject* o = World::CreateObject(name);
  auto* sprite = o->AddComponent<SpriteRenderer>();
  sprite->sprite = name;
  return sprite;
}

TEST_F(StageClearTest, OffsetTextureWrapsOnceInItsSpeedOfSecondsAndResetsBothAxesTogether) {
  SpriteRenderer* sprite = Scrolled("Warp");
  auto* scroller = sprite->Object()->AddComponent<OffsetTexture>();  // 25 s a wrap upwards
  // Zero means no wrap seen yet. A wrap shows as an offset lower than the frame before, and 1600
  // frames are about 26.7 s, enough for one wrap of 25 s.
  int wrappedAt = 0;
  float last = 0;
  for (int f = 1; f <= 1600 && !wrappedAt; ++f) {
    Step();
    float y = sprite->material.MainTextureOffset().y;
    if (y < last) wrappedAt = f;
    last = y;
  }
  EXPECT_NEAR(wrappedAt, 25 * 60 + 1, 1) << "the offset reaches 1 after 25 s and starts over the frame after";

  scroller->offsetSpeedX = 10;  // x now reaches 1 first, and takes y with it
  // One frame adds 1/600 to x and takes it past 1. After two frames both axes hold a single
  // frame's move from zero, 1/600 and 1/1500; without the shared reset y would be near 0.501.
  sprite->material.SetMainTextureOffset({0.999f, 0.5f});
  Step(2);
  Vector2 o = sprite->material.MainTextureOffset();
  EXPECT_NEAR(o.x, kFrame / 10, 1e-4);
  EXPECT_NEAR(o.y, kFrame / 25, 1e-4);
}

TEST_F(StageClearTest, AnimatedTextureFollowsTheGameTime) {
  SpriteRenderer* sprite = Scrolled("Water");
  sprite->Object()->AddComponent<AnimatedTexture>()->scrollSpeed = 0.5f;
  Step(120);
  Vector2 o = sprite->material.GetTextureOffset("_MainTex");
  EXPECT_FLOAT_EQ(o.x, 0);
  // The offset equals the clock times the speed and is not wrapped: 120 frames are 2 s, and 2 *
  // 0.5 gives 1, not 0.
  EXPECT_NEAR(o.y, float(Time::time) * 0.5f, 1e-5);
  EXPECT_NEAR(o.y, 1.0f, 1e-3);
}

}  // namespace
