/*
 * Checks seeded random draws, conversion between dates and text, the settable clock and the
 * registry of reset functions; the generator and the clock are global, so tests seed or reset
 * them.
 */
#include <set>

#include "engine/Clock.h"
#include "engine/Random.h"
#include "tests/engine/EngineFixture.h"

using namespace engine;

TEST(RandomTest, WholeNumberDrawsIncludeBothEnds) {
  Random::Seed(7);
  std::set<int> seen;
  for (int i = 0; i < 2000; ++i) {
    int v = Random::Range(1, 3);
    ASSERT_GE(v, 1);
    ASSERT_LE(v, 3);
    seen.insert(v);
  }
  // With 2000 draws, a missing 1 or 3 means an end is left out of the range, not bad luck.
  EXPECT_EQ(seen, (std::set<int>{1, 2, 3}));
  EXPECT_EQ(Random::Range(5, 5), 5);
  for (int i = 0; i < 100; ++i) {
    float f = Random::Range(-2.0f, 2.0f);
    ASSERT_GE(f, -2.0f);
    ASSERT_LE(f, 2.0f);
  }
}

TEST(RandomTest, TheSameSeedGivesTheSameRun) {
  auto draw = [] {
    std::vector<int> v;
    for (int i = 0; i < 20; ++i) v.push_back(Random::Range(0, 1000));
    return v;
  };
  Random::Seed(42);
  auto a = draw();
  Random::Seed(42);
  EXPECT_EQ(draw(), a);
  Random::Seed(43);
  EXPECT_NE(draw(), a);
}

TEST(ClockTest, DateTimeTextRoundTripsAndRejectsNonsense) {
  DateTime t{2026, 2, 28, 23, 59, 30};
  EXPECT_EQ(t.ToText(), "02/28/2026 23:59:30");
  EXPECT_EQ(DateTime::FromText(t.ToText()), t);
  // 2026 is not a leap year, so 31 seconds past 23:59:30 on February 28 is 00:00:01 on March 1.
  EXPECT_EQ(t.AddSeconds(31), (DateTime{2026, 3, 1, 0, 0, 1}));
  EXPECT_EQ(DateTime::FromSeconds(t.ToSeconds()), t);
  for (const char* bad : {"", "02/30/2026 10:00:00", "13/01/2026 10:00:00", "02/28/2026 24:00:00",
                          "02/28/2026 10:00:00x", "yesterday"})
    EXPECT_FALSE(DateTime::FromText(bad).has_value()) << bad;
}

TEST(ClockTest, TestsCanFixTheClock) {
  Clock::Set({2026, 12, 23, 6, 0, 0});
  EXPECT_EQ(Clock::Now(), (DateTime{2026, 12, 23, 6, 0, 0}));
  // Without this the fixed time would stay in force for later tests.
  Clock::Reset();
  EXPECT_GT(Clock::Now().year, 2000);
}

namespace {
int resets = 0;
void CountReset() { ++resets; }
}  // namespace

TEST(AppStaticsTest, ResetAllRunsEachRegisteredResetOnce) {
  AppStatics::Add(&CountReset);
  AppStatics::Add(&CountReset);
  resets = 0;
  AppStatics::ResetAll();
  // The same function was added twice but must run once, so a repeated registration counts as one.
  EXPECT_EQ(resets, 1);
}
