// The chain of terrain pieces: laying at scene start, the copy fallback, pieces leaving the view,
// boss time, the bridge table and the boss-time stream.
#include <set>

#include "engine/Random.h"
#include "tests/level/LevelFixture.h"

using namespace engine;

namespace {

using ChainTest = LevelTest;

// Names run from base + "1" up to base + count, and each piece gets the same kind and its own copy
// of the follower kinds. Pieces("Coast", 1, {2}, 2) gives Coast1 and Coast2, both kind 1, with
// only kind 2 allowed next.
std::vector<TerrainPiece> Pieces(const char* base, int kind, std::vector<int> followers, int count) {
  std::vector<TerrainPiece> out;
  for (int i = 1; i <= count; ++i) out.push_back({base + std::to_string(i), kind, followers});
  return out;
}
// The left list is taken by value, so appending changes only a copy. Left pieces stay ahead of
// right ones, and sums can be chained.
std::vector<TerrainPiece> operator+(std::vector<TerrainPiece> a, const std::vector<TerrainPiece>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// The pool is sized so that a free piece can follow at each step. With g grounds (at most 5)
// before the coast, the seven places take g grounds, one coast and 6 - g waters, so seven waters
// are enough whatever is drawn. Shrinking a group could bring the copy fallback into this test.
TEST_F(ChainTest, TheStartLaysTheChainEndToEndFromFreePiecesThatMayFollow) {
  for (uint64_t seed : {1, 2, 3, 4, 5}) {
    SCOPED_TRACE(seed);
    FreshLaunch();
    // Seeded after the launch and before the build, so each pass lays its chain from a known
    // random state.
    Random::Seed(seed);
    // Ground may follow ground or turn to coast; a coast leads to water; water never comes first.
    LevelGenerator& level = BuildChain(MoveBg::woods, {0, 1},
                                       Pieces("Ground", 0, {0, 1}, 5) + Pieces("Coast", 1, {2}, 2) +
                                           Pieces("Water", 2, {2}, 7));
    std::vector<MoveBg*> laid = LaidPieces();
    // Stops the test here on a wrong count, because the checks below index the list and take its
    // last element.
    ASSERT_EQ(laid.size(), 8u) << "the start piece and seven more";
    std::set<MoveBg*> distinct(laid.begin(), laid.end());
    EXPECT_EQ(distinct.size(), 8u) << "no piece laid twice while free ones may follow";
    // Starts at 1 because each piece is checked against the one before it: exactly one piece
    // length higher, and of a kind its predecessor allows.
    for (size_t i = 1; i < laid.size(); ++i) {
      EXPECT_FLOAT_EQ(laid[i]->Object()->Position().y, laid[i - 1]->Object()->Position().y + kPieceLength);
      EXPECT_TRUE(laid[i - 1]->MayBeFollowedBy(laid[i]->TerrainType))
          << laid[i - 1]->Object()->name << " then " << laid[i]->Object()->name;
      EXPECT_EQ(laid[i]->Object()->Parent(), level.Object()) << "pool pieces, no copies";
    }
    // activeTerrain has to be the far end of the chain, since the boss-time calls lay the next
    // piece from there.
    EXPECT_EQ(level.activeTerrain.get(), laid.back()->Object());
  }
}

// Eight pieces here are the start piece, the pool's own Loop and six copies of it.
TEST_F(ChainTest, WhenNoFreePieceMayFollowACopyOfALaidOneIsLaidOutsideThePool) {
  // One piece of kind 1, which only kind 1 may follow: the chain needs six copies of it.
  LevelGenerator& level = BuildChain(MoveBg::woods, {1}, {{"Loop", 1, {1}}});
  std::vector<MoveBg*> laid = LaidPieces();
  ASSERT_EQ(laid.size(), 8u);
  // The two children are the start piece and Loop. A copy parented here would raise the count and
  // could later be drawn as a pool piece.
  EXPECT_EQ(level.Object()->ChildCount(), 2) << "copies never join the generator's pieces";
  int copies = 0;
  for (size_t i = 1; i < laid.size(); ++i) {
    // The start piece lies at y -15, so piece i must lie i piece lengths above that, copies
    // included.
    EXPECT_FLOAT_EQ(laid[i]->Object()->Position().y, -15 + kPieceLength * float(i));
    // A missing parent is what tells a copy from a pool piece.
    if (laid[i]->Object()->Parent() == nullptr) ++copies;
  }
  EXPECT_EQ(copies, 6);
}

// The start piece accepts only kind 7 and the pool holds only kind 0, so each attempt to extend
// the chain fails and the start piece stays the far end.
TEST_F(ChainTest, NothingQualifyingLaysNothingAndSaysSoOnceNamingTheSceneAndKind) {
  ExpectWarning("no terrain piece may follow kind 0; nothing laid");
  // Capture must be running before the build, because the warning is logged while the chain is
  // being laid.
  Log::StartCapture();
  LevelGenerator& level = BuildChain(MoveBg::woods, {7}, {{"Ground1", 0, {0}}});
  EXPECT_EQ(LaidPieces().size(), 1u);
  EXPECT_EQ(level.activeTerrain->name, "TerrainPreset3");
  int lines = 0;
  for (const std::string& l : Log::Captured())
    if (l.find("no terrain piece may follow kind 0") != std::string::npos) ++lines;
  EXPECT_EQ(lines, 1) << "seven attempts, one line";
  EXPECT_TRUE(Log::Contains("LevelGenerator in scene  (stage 1): no terrain piece may follow kind 0; nothing laid"))
      << "the scene (none is loaded here), the stage and the kind";
  Log::StopCapture();
}

// All four pieces have the same kind and followers, so only the stage limit, the boss-only flag
// and the bridge's name can keep one out. The bridge carries no flag here, which leaves its name
// as the reason.
TEST_F(ChainTest, LatePiecesBossOnlyPiecesAndBridgesStayOutOfTheStartChain) {
  std::vector<Piece> pieces = {{"Late", 1, {1}, 3},
                               {"BossOnly", 1, {1}, 1, true},
                               {"TerrainBossBridge", 1, {1}},
                               {"Plain", 1, {1}}};
  for (int stage : {1, 3}) {
    SCOPED_TRACE(stage);
    FreshLaunch();
    // The stage has to be in place before the build, which is when pieces are chosen: Late, with
    // limit 3, is refused at stage 1 and accepted at stage 3.
    LevelGenerator::currentStage = stage;
    BuildChain(MoveBg::woods, {1}, pieces, 3);
    // A set of names makes each count 0 or 1, even if a piece and its copy share a name.
    std::set<std::string> laid;
    for (MoveBg* p : LaidPieces()) laid.insert(p->Object()->name);
    EXPECT_EQ(laid.count("BossOnly") + laid.count("TerrainBossBridge"), 0u);
    EXPECT_EQ(laid.count("Late"), stage >= 3 ? 1u : 0u);
    EXPECT_EQ(laid.count("Plain"), 1u);
  }
}

// Nine pieces with seven laid leave two free. One of them serves to show that being out of view is
// not enough to be counted: the piece must also be laid.
TEST_F(ChainTest, APieceIsCountedOnceWhenItLeavesTheViewLaidAndNeverWhileFree) {
  LevelGenerator& level = BuildChain(MoveBg::woods, {0}, Pieces("Ground", 0, {0}, 9));
  SceneObject* spare = nullptr;
  for (SceneObject* c : level.Object()->Children())
    if (c->GetComponent<MoveBg>()->isAvailable) spare = c;
  ASSERT_NE(spare, nullptr);
  spare->SetPosition({0, -200, 0});  // a free piece far below the view
  Step(3);
  EXPECT_EQ(LevelGenerator::terrainsPassed, 0);
  // One piece length of climb takes the start piece out of the view, so the count goes from 0 to
  // 1. The steps after it would show a piece being counted again on later frames.
  ClimbPieces(1);
  EXPECT_EQ(LevelGenerator::terrainsPassed, 1) << "the start piece, laid in the scene, has left";
  Step(5);
  EXPECT_EQ(LevelGenerator::terrainsPassed, 1) << "a piece that left stays counted once";
  EXPECT_TRUE(level.Object()->FindChild("TerrainPreset3")->GetComponent<MoveBg>()->isAvailable) << "back in the pool";
}

// Stage 2 brings the ship, which needs water (2). In woods, from ground, the bridge leads onto water:
// boss time at 6 pieces passed, the bridge laid at the far end, the boss summoned once the bridge
// has left; in ice there is no bridge and the summon comes at 8. From then on every piece that leaves
// brings one of the boss's kind to the far end.
TEST_F(ChainTest, BossTimeAtSixThenTheSummonAtTheBridgeOrAtEight) {
  struct Case {
    const char* name;
    MoveBg::stage biome;
    int summonedAt;
    bool bridge;
  } cases[] = {{"woods", MoveBg::woods, 9, true}, {"ice", MoveBg::ice, 8, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FreshLaunch();
    // The run is set to stage 2 before the build, so that the boss's kind is known by the check
    // after it.
    LevelGenerator::SetUpContinuedRun(2);
    LevelGenerator& level =
        BuildChain(c.biome, {0}, Pieces("Ground", 0, {0}, 8) + Pieces("Water", 2, {2}, 4) +
                                     std::vector<Piece>{{"TerrainBossBridge", 1, {2}, 1, true}});
    ASSERT_EQ(level.currentBossAvailableTerrainType, 2) << "the ship said what it needs";
    // Passes 7 to 12 ask for six stream pieces while the pool has four waters, so the loop also
    // depends on waters that have left being laid again.
    for (int passed = 1; passed <= 12; ++passed) {
      SCOPED_TRACE(passed);
      // Read before the climb, so that comparing it with the far end afterwards shows whether this
      // one departure laid something.
      const SceneObject* farEnd = level.activeTerrain.get();
      ClimbPieces(1);
      ASSERT_EQ(LevelGenerator::terrainsPassed, passed);
      EXPECT_EQ(game_->bossTime, passed >= 6);
      EXPECT_EQ(level.bossSummoned, passed >= c.summonedAt);
      const SceneObject* now = level.activeTerrain.get();
      if (passed == 6) {
        EXPECT_EQ(now->name == "TerrainBossBridge", c.bridge) << "the opening piece lays no stream piece";
        EXPECT_EQ(MoveBg::hasBridge, c.bridge);
        if (!c.bridge) {
          EXPECT_EQ(now, farEnd);
        }
      } else if (passed > 6) {
        EXPECT_NE(now, farEnd) << "one stream piece per piece that leaves";
        EXPECT_EQ(now->GetComponent<MoveBg>()->TerrainType, 2) << now->name;
      }
    }
    // In ice this flag was false at 6 and no bridge was ever laid, yet it is true by now. Don't
    // read it as proof that a bridge lies in the chain.
    EXPECT_TRUE(MoveBg::hasBridge);
  }
}

// The bridge table, for the piece at the far end (K) and the boss's kind (B).
TEST_F(ChainTest, TheBridgeTableLaysABridgeOnlyWhereItNamesOne) {
  struct Case {
    MoveBg::stage biome;
    int k, b;
    const char* laid;  // null: none
  } cases[] = {
      {MoveBg::woods, 0, 2, "TerrainBossBridge"},     {MoveBg::woods, 3, 2, "TerrainBossBridge"},
      {MoveBg::woods, 5, 2, "TerrainBossBridge"},     {MoveBg::woods, 1, 0, "TerrainBossBridge2"},
      {MoveBg::woods, 2, 0, "TerrainBossBridge2"},    {MoveBg::woods, 4, 0, "TerrainBossBridge2"},
      {MoveBg::woods, 0, 0, nullptr},                 {MoveBg::woods, 2, 2, nullptr},
      {MoveBg::woods, 0, -1, nullptr},                {MoveBg::darkWoods, 0, 2, "TerrainBossBridge"},
      {MoveBg::darkWoods, 3, 2, "TerrainBossBridge"}, {MoveBg::darkWoods, 5, 2, nullptr},
      {MoveBg::darkWoods, 2, 0, nullptr},             {MoveBg::ice, 0, 2, nullptr},
      {MoveBg::sea, 4, 0, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.biome) + " K" + std::to_string(c.k) + " B" + std::to_string(c.b));
    FreshLaunch();
    // The start piece accepts only K, so Last becomes the far end. Both bridges are boss-only,
    // which keeps them out even when K equals their own kind, as with K 1 or 4.
    LevelGenerator& level = BuildChain(c.biome, {c.k},
                                       {{"Last", c.k, {0}}, {"TerrainBossBridge", 1, {2}, 1, true},
                                        {"TerrainBossBridge2", 4, {0}, 1, true}},
                                       2);
    ASSERT_EQ(level.activeTerrain->name, "Last");
    // Set by hand after the build, so the table can be tried with a boss kind of the test's
    // choosing and without climbing to boss time.
    level.currentBossAvailableTerrainType = c.b;
    level.RepositionTerrainForBoss(c.biome);
    EXPECT_EQ(level.activeTerrain->name, c.laid ? c.laid : "Last");
    EXPECT_EQ(MoveBg::hasBridge, c.laid != nullptr);
    if (c.laid) {
      // Last lies at y 15, and the bridge must join it one piece length higher.
      EXPECT_FLOAT_EQ(level.activeTerrain->Position().y, 15 + kPieceLength);
    }
  }
}

// Ground accepts only coast and coast only ground, so the four calls must alternate: Coast,
// Ground, Coast, Ground. With the Ground already laid that uses three grounds and two coasts,
// within the three of each, so no piece has to leave first.
TEST_F(ChainTest, ABossThatNeedsNoKindGetsStreamPiecesThatMayFollowTheLast) {
  LevelGenerator& level = BuildChain(MoveBg::ice, {0}, Pieces("Ground", 0, {1}, 3) + Pieces("Coast", 1, {0}, 3), 2);
  level.currentBossAvailableTerrainType = -1;
  for (int i = 0; i < 4; ++i) {
    const MoveBg* last = level.activeTerrainProperties.get();
    level.RepositionSingleTerrainForBoss();
    const MoveBg* next = level.activeTerrainProperties.get();
    // Had nothing been laid, both pointers would be the same piece.
    ASSERT_NE(next, last);
    EXPECT_TRUE(last->MayBeFollowedBy(next->TerrainType)) << last->Object()->name << " then " << next->Object()->name;
  }
}

// A bridge is laid by the bridge table only: the stream never lays it again, even when its kind is the
// boss's and it is back in the pool, so the boss is summoned once.
TEST_F(ChainTest, TheStreamNeverLaysABridgeAgainAndTheBossIsSummonedOnce) {
  LevelGenerator::SetUpContinuedRun(2);
  LevelGenerator& level =
      BuildChain(MoveBg::woods, {0}, Pieces("Ground", 0, {0}, 8) + Pieces("Water", 2, {2}, 4) +
                                         std::vector<Piece>{{"TerrainBossBridge", 2, {2}, 1, true}});
  SceneObject* bridge = level.Object()->FindChild("TerrainBossBridge");
  ClimbPieces(6);
  ASSERT_EQ(level.activeTerrain.get(), bridge);
  // Laying a piece moves it to the far end, so an unchanged height after twelve more departures
  // shows it was left alone.
  const float laidAt = bridge->Position().y;
  ClimbPieces(3);
  ASSERT_TRUE(level.bossSummoned) << "the bridge left the view";
  ASSERT_TRUE(bridge->GetComponent<MoveBg>()->isAvailable);
  ClimbPieces(12);
  EXPECT_FLOAT_EQ(bridge->Position().y, laidAt) << "the bridge was laid again";
}

// The boss stream has no copy fallback: with no kind 2 in the pool, both calls leave the far end
// as it was and the second stays silent.
TEST_F(ChainTest, AnEmptyBossStreamLaysNothingAndSaysSoOnce) {
  ExpectWarning("no terrain piece of kind 2 is free for the boss; nothing laid");
  Log::StartCapture();
  LevelGenerator& level = BuildChain(MoveBg::ice, {0}, Pieces("Ground", 0, {0}, 2), 2);
  level.currentBossAvailableTerrainType = 2;
  const SceneObject* before = level.activeTerrain.get();
  level.RepositionSingleTerrainForBoss();
  level.RepositionSingleTerrainForBoss();
  EXPECT_EQ(level.activeTerrain.get(), before);
  int lines = 0;
  for (const std::string& l : Log::Captured())
    if (l.find("no terrain piece of kind 2 is free for the boss") != std::string::npos) ++lines;
  EXPECT_EQ(lines, 1);
  Log::StopCapture();
}

}  // namespace
