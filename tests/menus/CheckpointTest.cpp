/*
 * Drives the main menu's checkpoint list from outside: a test puts a best stage and a star balance
 * on disk, opens the scene, clicks entries and steps frames, then reads labels, settings and the
 * static state of Shop and LevelGenerator. The disk has to be prepared before the scene opens,
 * since the list is laid out from it. A child's index is one below its stage, so child 3 stands
 * for stage 4. The last test needs no scene and compares two boss-variant setups as plain static
 * calls.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Settings.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/core/BestStage.h"
#include "game/level/LevelGenerator.h"
#include "game/menus/PlayButton.h"
#include "game/menus/StartSceneFromCheckpoint.h"
#include "game/player/PlaneRecords.h"
#include "tests/menus/MenusFixture.h"

using engine::Scenes;
using engine::Settings;

namespace {
const std::string kList = "CheckpointHolder/AnimationHolder/CheckpointList/Checkpoints";
const std::string kStars =
    "CheckpointHolder/AnimationHolder/StarsCheckpoint/AnimationHolder/StarsNumber/StarsNumberCheckpointText";

class CheckpointTest : public MenusTest {
 protected:
  // The menu opened with this best stage and star balance on disk.
  void OpenMenu(int best, int stars) {
    // A best of 0 writes nothing, so a test can keep the key missing, as on a first visit, or
    // protect values it stored by hand.
    if (best > 0) BestStage::Write(best);
    PlaneRecords::Uzengije u;
    u.stars = stars;
    PlaneRecords::WriteUzengije(u);
    PlaneRecords::WriteSarma({});
    Open("MainScene");
  }
  static engine::SceneObject* Entry(int child) { return Find(kList)->Child(child); }
  static bool Usable(int child) { return Entry(child)->GetComponent<engine::Button>()->interactable; }
  static std::string Price(int child) {
    engine::SceneObject* p = Entry(child)->Child(1);
    // A hidden label gives "(hidden)" whatever text it holds, so comparing prices also checks
    // visibility.
    return p->ActiveSelf() ? p->GetComponent<engine::Text>()->text : "(hidden)";
  }
  static bool Click(int child) { return Entry(child)->GetComponent<engine::Button>()->Click(); }
  static int UsableCount() {
    int n = 0;
    // Adds each bool as 0 or 1 over the whole list, created entries included.
    for (int i = 0; i < Find(kList)->ChildCount(); ++i) n += Usable(i);
    return n;
  }
};
}  // namespace

TEST_F(CheckpointTest, AFirstVisitStoresBestStageOneAndOffersOnlyTheNewRun) {
  OpenMenu(0, 0);
  EXPECT_TRUE(BestStage::Exists());
  EXPECT_TRUE(Settings::HasKey(BestStage::kShadowKeyA));
  EXPECT_TRUE(Settings::HasKey(BestStage::kShadowKeyB));
  EXPECT_EQ(BestStage::Read(), 1);
  EXPECT_EQ(Find(kList)->ChildCount(), 25);
  EXPECT_EQ(UsableCount(), 1);
  EXPECT_TRUE(Usable(0));
  EXPECT_EQ(engine::World::FindObjectOf<PlayButton>()->numberOfPlays, 0);

  // PLAY opens the list; the free entry starts a new run at stage 1 in scene 1.
  ASSERT_TRUE(Tap("ButtonPlay"));
  EXPECT_EQ(Scenes::ActiveName(), "MainScene") << "PLAY only opens the checkpoint menu";
  StepSeconds(0.4f);
  ASSERT_TRUE(Tap(kList + "/Checkpoint1"));
  EXPECT_EQ(UsableCount(), 0) << "entries are locked while the run starts";
  EXPECT_EQ(LevelGenerator::currentBossPlaneLevel + LevelGenerator::currentBossShipLevel +
                LevelGenerator::currentBossTankLevel, 3);
  StepSeconds(2.1f);
  EXPECT_EQ(Scenes::ActiveIndex(), 1);
  EXPECT_EQ(LevelGenerator::currentStage, 1);
  EXPECT_EQ(Settings::GetInt("NumOfPlays"), 1);
}

TEST_F(CheckpointTest, BestFiveWithSevenHundredStarsSpendsTheBalanceNotTheLabel) {
  OpenMenu(5, 700);
  // Child c costs 200 times c, so stage 2 costs 200 and stage 5 costs 800. Child 5 is stage 6,
  // past the best stage, and shows no price.
  EXPECT_EQ((std::vector<std::string>{Price(1), Price(2), Price(3), Price(4), Price(5)}),
            (std::vector<std::string>{"200", "400", "600", "800", "(hidden)"}));
  // Usable follows the best stage, not the balance: stage 5 counts although 700 stars cannot pay
  // its 800. The balance is checked at the click.
  EXPECT_EQ(UsableCount(), 5);
  EXPECT_FALSE(Usable(5));

  ASSERT_TRUE(Tap("ButtonPlay"));
  StepSeconds(0.4f);
  EXPECT_EQ(TextOf(kStars), "700");
  // Stage 5 costs 800: the counter shakes and nothing changes.
  ASSERT_TRUE(Click(4));
  EXPECT_EQ(Find("StarsCheckpoint/AnimationHolder")->GetComponent<engine::Animator>()->CurrentStateName(),
            "HangarNoStars");
  EXPECT_EQ(Shop::stars, 700);
  EXPECT_FALSE(Settings::HasKey("NumOfPlays"));
  EXPECT_EQ(UsableCount(), 5);

  // A stale label (it once showed more) must neither create nor lose stars.
  Find(kStars)->GetComponent<engine::Text>()->text = "5000";
  ASSERT_TRUE(Click(3));  // stage 4, 600
  EXPECT_EQ(Shop::stars, 100);
  EXPECT_EQ(PlaneRecords::ReadUzengije()->stars, 100) << "saved before the count-down";
  EXPECT_EQ(Settings::GetInt("NumOfPlays"), 1);
  EXPECT_EQ(UsableCount(), 0);
  // As if stages 1 to 3 had been played (the stage scene raises its own boss's variant when it loads).
  EXPECT_EQ(LevelGenerator::currentBossPlaneLevel, 2);
  EXPECT_EQ(LevelGenerator::currentBossShipLevel, 2);
  EXPECT_EQ(LevelGenerator::currentBossTankLevel, 2);
  std::vector<std::string> shown;
  // Collects each new label text once. The 600 stars leave in ten steps of 60: 640, 580 and so on
  // to 100. A first value of 640 shows that the count starts from the balance of 700, not from the
  // 5000 in the label.
  for (int f = 0; f < 60 && Scenes::ActiveName() == "MainScene"; ++f) {
    Step();
    if (shown.empty() || shown.back() != TextOf(kStars)) shown.push_back(TextOf(kStars));
  }
  EXPECT_EQ(shown.size(), 10u);
  EXPECT_EQ(shown.front(), "640");
  EXPECT_EQ(shown.back(), "100");
  StepSeconds(2.1f);
  EXPECT_GE(Scenes::ActiveIndex(), 2);
  EXPECT_LE(Scenes::ActiveIndex(), 7);
  EXPECT_EQ(LevelGenerator::currentStage, 4);
  EXPECT_EQ(Shop::stars, 100);
}

TEST_F(CheckpointTest, BestStagesFromTwentySixOnGetCreatedEntries) {
  struct Case {
    int best;
    std::vector<std::string> prices;
    float firstY;
  };
  const Case cases[] = {{26, {"5000"}, -2550}, {30, {"5000", "5200", "5400", "5600", "5800"}, -2650}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.best);
    // Runs for each case on top of the framework's own call, so the fixture must bear repeated
    // SetUp and TearDown within one test.
    SetUp();
    OpenMenu(c.best, 6000);
    engine::SceneObject* list = Find(kList);
    ASSERT_EQ(list->ChildCount(), 25 + int(c.prices.size()));
    EXPECT_EQ(UsableCount(), list->ChildCount());
    for (size_t k = 0; k < c.prices.size(); ++k) {
      const int stage = 26 + int(k);
      engine::SceneObject* e = Entry(25 + int(k));
      EXPECT_EQ(e->name, "Checkpoint" + std::to_string(stage));
      EXPECT_EQ(e->Child(0)->GetComponent<engine::Text>()->text, "STAGE " + std::to_string(stage));
      EXPECT_EQ(Price(25 + int(k)), c.prices[k]);
      EXPECT_EQ(e->GetComponent<StartSceneFromCheckpoint>()->startingStage, stage);
      // Each entry lies 100 below the one before, a cell of 90 and a gap of 10. With best 30 the
      // fifth is at -2650 - 400 = -3050.
      EXPECT_FLOAT_EQ(e->LocalPosition().y, c.firstY - 100.0f * float(k));
    }
    // n cells of 90 with spacing 10, plus 50.
    const int n = list->ChildCount();
    // For 26 entries this is 2340 + 250 + 50 = 2640, for 30 entries 2700 + 290 + 50 = 3040.
    EXPECT_FLOAT_EQ(list->GetComponent<engine::RectTransform>()->size.y, float(n * 90 + (n - 1) * 10 + 50));

    engine::Log::StartCapture();
    ASSERT_TRUE(Click(25));  // stage 26 for 5000
    EXPECT_TRUE(engine::Log::Contains("startPrice 5000"));
    EXPECT_EQ(Shop::stars, 1000);
    EXPECT_EQ(LevelGenerator::currentStage, 26);
    EXPECT_EQ(LevelGenerator::currentBossPlaneLevel + LevelGenerator::currentBossShipLevel +
                  LevelGenerator::currentBossTankLevel, 9);
    StepSeconds(3);
    EXPECT_GE(Scenes::ActiveIndex(), 2);
    EXPECT_LE(Scenes::ActiveIndex(), 7);
    TearDown();
  }
}

TEST_F(CheckpointTest, AnInvalidBestStageOffersOnlyTheNewRun) {
  struct Case {
    const char* name;
    int maxStage;
    int shadowBase;  // the stage the shadows were written for
  };
  // The first case is refused because 12 does not match shadows written for 5. In the other two
  // the shadows agree, so only the stage's range can rule them out.
  const Case cases[] = {{"edited without its shadows", 12, 5}, {"zero with agreeing shadows", 0, 0},
                        {"negative with agreeing shadows", -3, -3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    Settings::SetInt(BestStage::kKey, c.maxStage);
    Settings::SetInt(BestStage::kShadowKeyA, c.shadowBase + BestStage::kOffsetA);
    Settings::SetInt(BestStage::kShadowKeyB, c.shadowBase + BestStage::kOffsetB);
    // The 0 keeps OpenMenu from writing a valid best stage over the values above.
    OpenMenu(0, 100000);
    EXPECT_EQ(engine::World::FindObjectOf<PlayButton>()->currentMaxStage, 1);
    EXPECT_EQ(Find(kList)->ChildCount(), 25);
    EXPECT_EQ(UsableCount(), 1);
    EXPECT_EQ(Settings::GetInt(BestStage::kKey), c.maxStage) << "nothing rewritten";
    TearDown();
  }
}

TEST_F(CheckpointTest, TheMenusBagGoesThroughEveryStageSceneAndLeavesTheGeneratorsAlone) {
  Open("MainScene");
  std::set<int> first;
  // A set drops repeats, so six draws giving six values show that no scene comes twice before all
  // have come once.
  for (int i = 0; i < 6; ++i) first.insert(PlayButton::DrawStageScene(PlayButton::minimalLevel));
  EXPECT_EQ(first, (std::set<int>{2, 3, 4, 5, 6, 7}));
  std::set<int> second;
  for (int i = 0; i < 6; ++i) second.insert(PlayButton::DrawStageScene(StartSceneFromCheckpoint::minimalLevel));
  EXPECT_EQ(StartSceneFromCheckpoint::minimalLevel, 1);
  EXPECT_EQ(PlayButton::minimalLevel, 2) << "each caller keeps its own lowest index";
  EXPECT_EQ(second.size(), 6u);
  EXPECT_FALSE(second.count(Scenes::ActiveIndex())) << "the loaded scene is left out";
  EXPECT_FALSE(LevelGenerator::levels.has_value()) << "the generator's bag is a separate one";
}

TEST(CheckpointVariants, CreatedEntriesAndLaidEntriesUseTheirOwnTables) {
  // Rows are indexed by the number passed in, columns are plane, ship and tank. Row 0 repeats row
  // 1 because the call below raises 0 to 1. From row 2 on, one boss rises per row, in column
  // order.
  const int laid[][3] = {{1, 1, 1}, {1, 1, 1}, {2, 1, 1}, {2, 2, 1}, {2, 2, 2}, {3, 2, 2}, {3, 3, 2}, {3, 3, 3}};
  const int created[] = {1, 1, 1, 1, 2, 2, 2, 3};
  for (int s = 0; s <= 7; ++s) {
    SCOPED_TRACE(s);
    LevelGenerator::SetUpContinuedRun(s < 1 ? 1 : s);
    EXPECT_EQ(LevelGenerator::currentBossPlaneLevel, laid[s][0]);
    EXPECT_EQ(LevelGenerator::currentBossShipLevel, laid[s][1]);
    EXPECT_EQ(LevelGenerator::currentBossTankLevel, laid[s][2]);
    // Works on the statics the call above just filled, so it must assign and not only raise: at 2
    // the plane goes from 2 back to 1.
    StartSceneFromCheckpoint::SetBossVariants(s);
    EXPECT_EQ(LevelGenerator::currentBossPlaneLevel, created[s]);
    EXPECT_EQ(LevelGenerator::currentBossTankLevel, created[s]);
  }
}
