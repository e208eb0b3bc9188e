/*
 * Plays the daily reward against a clock the test sets: a stamp and a stored day go to disk, the
 * menu opens, and the window's position, the stars and the settings tell what was offered and
 * paid. The stored day is the last one offered, so opening on the following date moves it on by
 * one, and day 6 wraps to 1. Collect pays and writes a new stamp, as do pausing and quitting.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Clock.h"
#include "engine/Settings.h"
#include "engine/World.h"
#include "game/menus/DailyRewards.h"
#include "game/player/PlaneRecords.h"
#include "tests/menus/MenusFixture.h"

using engine::Clock;
using engine::DateTime;
using engine::Settings;

namespace {
DateTime Date(int y, int m, int d, int h = 12, int min = 0) { return {y, m, d, h, min, 0}; }

class DailyRewardsTest : public MenusTest {
 protected:
  // The clock is static, so without the reset a set time would carry over into later tests.
  void TearDown() override {
    Clock::Reset();
    MenusTest::TearDown();
  }
  // The menu opened today, with this stamp and stored day on disk.
  static void OpenOn(DateTime today, const std::string& stamp, int levelReward, int stars = 1000) {
    // The levelReward passed in is the day offered last, not the one expected now: 2 with
    // yesterday's stamp offers day 3. The clock too must be set before Open, which makes the
    // offer.
    Settings::SetString("VremeQuit", stamp);
    Settings::SetInt("LevelReward", levelReward);
    PlaneRecords::Uzengije u;
    u.stars = stars;
    PlaneRecords::WriteUzengije(u);
    PlaneRecords::WriteSarma({});
    Clock::Set(today);
    Open("MainScene");
  }
  static DailyRewards& Rewards() { return *engine::World::FindObjectOf<DailyRewards>(); }
  // 0 when the window is in view, below -2000 when it is parked outside.
  static float WindowY() { return Find("DailyRewardHolder/AnimationHolder")->LocalPosition().y; }
};
}  // namespace

TEST(DailyRewardDays, TheDayTableAcrossMonthAndYearEndsAndAClockTurnedBack) {
  using D = DailyRewards::Day;
  struct Case {
    const char* name;
    DateTime stamp, today;
    D expected;
  };
  // Only the calendar date counts, so 8:00 and 23:00 on one date give None. Month lengths matter:
  // 30 May to 1 June skips the 31st and restarts. Two of the clock-back rows go from a last day to
  // a first day like a month change, but today lies before the stamp, so they give None.
  const Case cases[] = {
      {"next day", Date(2026, 5, 10), Date(2026, 5, 11), D::Next},
      {"same day", Date(2026, 5, 10, 8), Date(2026, 5, 10, 23), D::None},
      {"missed a day", Date(2026, 5, 10), Date(2026, 5, 13), D::Restart},
      {"31 January to 1 March", Date(2026, 1, 31), Date(2026, 3, 1), D::Next},
      {"30 April to 1 May", Date(2026, 4, 30), Date(2026, 5, 1), D::Next},
      {"30 May to 1 June", Date(2026, 5, 30), Date(2026, 6, 1), D::Restart},
      {"28 February to 1 March", Date(2026, 2, 28), Date(2026, 3, 1), D::Next},
      {"27 February to 1 March", Date(2026, 2, 27), Date(2026, 3, 1), D::Restart},
      {"29 February of a leap year", Date(2028, 2, 29), Date(2028, 3, 1), D::Next},
      {"next month, not its first", Date(2026, 5, 31), Date(2026, 6, 2), D::Restart},
      {"31 December to 1 January", Date(2026, 12, 31), Date(2027, 1, 1), D::Next},
      {"30 December to 1 January", Date(2026, 12, 30), Date(2027, 1, 1), D::Restart},
      {"clock back a month", Date(2026, 6, 30), Date(2026, 5, 1), D::None},
      {"clock back a year", Date(2027, 1, 31), Date(2026, 12, 1), D::None},
      {"clock back within the month", Date(2026, 5, 12), Date(2026, 5, 11), D::None},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(DailyRewards::Decide(c.today, c.stamp), c.expected);
  }
}

TEST_F(DailyRewardsTest, AFirstVisitOpensNoWindowAndStoresDayZero) {
  Clock::Set(Date(2026, 5, 10));
  Open("MainScene");
  StepSeconds(1);
  EXPECT_EQ(Settings::GetInt("LevelReward"), 0);
  // A missing key could read as 0 too, so its presence is checked separately.
  EXPECT_TRUE(Settings::HasKey("LevelReward"));
  EXPECT_LT(WindowY(), -2000) << "no window";
}

TEST_F(DailyRewardsTest, TheNextDayOffersTheNextRewardOnceAndStampsTheTake) {
  // Only eleven hours after the stamp, yet on the next date, so day 3 is due.
  OpenOn(Date(2026, 5, 11, 9), "05/10/2026 22:00:00", 2, 1000);
  EXPECT_EQ(DailyRewards::LevelReward, 3);
  EXPECT_EQ(Settings::GetInt("LevelReward"), 3) << "stored when offered";
  StepSeconds(0.4f);
  EXPECT_FLOAT_EQ(WindowY(), 0) << "the window slid in";

  // Half an hour later than the opening, so the stamp shows which of the two times was used.
  Clock::Set(Date(2026, 5, 11, 9, 30));
  Rewards().Collect();
  EXPECT_EQ(Shop::stars, 1300) << "added at once";
  EXPECT_EQ(PlaneRecords::ReadUzengije()->stars, 1300);
  EXPECT_EQ(Settings::GetString("VremeQuit"), "05/11/2026 09:30:00")
      << "stamped when taken, so a killed app does not offer the next day's reward today";
  std::vector<std::string> shown;
  for (int f = 0; f < 60; ++f) {
    Step();
    const std::string t = TextOf("StarsNumberText");
    if (shown.empty() || shown.back() != t) shown.push_back(t);
  }
  // Day 3 adds 300 in ten steps of 30. The first step lands in the first frame, otherwise 1000
  // would be recorded too.
  EXPECT_EQ(shown.size(), 10u);
  EXPECT_EQ(shown.front(), "1030");
  EXPECT_EQ(shown.back(), "1300");
  Rewards().Collect();
  EXPECT_EQ(Shop::stars, 1300) << "a second tap does nothing";
  StepSeconds(0.6f);
  EXPECT_LT(WindowY(), -2000) << "the window closed";
}

TEST_F(DailyRewardsTest, StoredValuesOutOfRangeOrUnreadableAreSafe) {
  struct Case {
    const char* name;
    std::string stamp;
    int levelReward;
    bool sixDayCountStored;
    int sixDayCount;
    int expectedDay;      // -1: no window, the stored day untouched
    int expectedSixDay;
  };
  // The loaded six-day count is one more than the stored one, and 1 if the key is missing. Values
  // out of range are pulled in first: -7 ends at 2 like a stored 1, and 99 ends at 4. Days 9 and
  // -4 both lead to day 1.
  const Case cases[] = {
      {"day above the table", "05/10/2026 10:00:00", 9, true, 2, 1, 3},
      {"negative day", "05/10/2026 10:00:00", -4, false, 0, 1, 1},
      {"six-day count below range", "05/10/2026 10:00:00", 1, true, -7, 2, 2},
      {"six-day count above range", "05/10/2026 10:00:00", 1, true, 99, 2, 4},
      {"unreadable stamp", "yesterday", 3, true, 1, -1, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    // The unreadable stamp comes last: its warning is checked when the test ends.
    if (c.expectedDay < 0) ExpectWarning("\"VremeQuit\"");
    if (c.sixDayCountStored) Settings::SetInt("SixDayCount", c.sixDayCount);
    OpenOn(Date(2026, 5, 11), c.stamp, c.levelReward);
    if (c.expectedDay < 0) {
      EXPECT_EQ(Settings::GetInt("LevelReward"), c.levelReward) << "nothing else changed";
      EXPECT_EQ(Settings::GetString("VremeQuit"), c.stamp);
    } else {
      EXPECT_EQ(DailyRewards::LevelReward, c.expectedDay);
    }
    EXPECT_EQ(Rewards().sixDayCount, c.expectedSixDay);
    if (c.expectedDay >= 0) TearDown();
  }
}

TEST_F(DailyRewardsTest, TheSixthDayGivesUnlockedWeaponsOrAThousandStars) {
  // Nothing unlocked: 1000 stars, counted like the other days.
  OpenOn(Date(2026, 5, 11), "05/10/2026 10:00:00", 5, 200);
  ASSERT_EQ(DailyRewards::LevelReward, 6);
  Rewards().Collect();
  EXPECT_EQ(Shop::stars, 1200);
  EXPECT_EQ(TextOf("SixDayCountText"), "1000x");
  EXPECT_EQ(Settings::GetInt("SixDayCount"), 1);
  // Closes the set-up the framework made; the SetUp after the loop gives its final TearDown a
  // counterpart.
  TearDown();

  // Laser and Tesla unlocked: one of them, sixDayCount of it; the window leaves 2 s later.
  int laser = 0, tesla = 0;
  // The weapon varies between visits, so one visit cannot show both. With an even draw, twelve
  // visits would miss one of them with a chance of 2 in 4096.
  for (int visit = 0; visit < 12; ++visit) {
    SetUp();
    Settings::SetInt("SixDayCount", 2);
    OpenOn(Date(2026, 5, 11), "05/10/2026 10:00:00", 5, 200);
    // Set after opening, so Collect must go by the states at the take. The amounts start at 0 so
    // that the sum below is the gift alone.
    Shop::currentStateLaser = 1;
    Shop::currentStateTesla = 2;
    Shop::laserNumber = Shop::teslaNumber = 0;
    StepSeconds(0.4f);
    Rewards().Collect();
    EXPECT_EQ(Shop::stars, 200);
    EXPECT_EQ(Shop::bladesNumber + Shop::bombNumber, 0);
    EXPECT_EQ(Shop::laserNumber + Shop::teslaNumber, 3);
    EXPECT_EQ(TextOf("SixDayCountText"), "3x");
    EXPECT_EQ(Settings::GetInt("SixDayCount"), 3);
    const auto saved = PlaneRecords::ReadUzengije();
    EXPECT_EQ(saved->laserWeaponNumber + saved->teslaWeaponNumber, 3);
    laser += Shop::laserNumber > 0;
    tesla += Shop::teslaNumber > 0;
    // Still in place at 1.9 s and gone at 2.4 s, which brackets the two-second wait.
    StepSeconds(1.9f);
    EXPECT_FLOAT_EQ(WindowY(), 0);
    StepSeconds(0.5f);
    EXPECT_LT(WindowY(), -2000);
    TearDown();
  }
  EXPECT_GT(laser, 0);
  EXPECT_GT(tesla, 0);
  SetUp();

  // The day after day 6 starts the cycle again.
  OpenOn(Date(2026, 5, 12), "05/11/2026 10:00:00", 6);
  EXPECT_EQ(DailyRewards::LevelReward, 1);
}

TEST_F(DailyRewardsTest, PauseAndQuitStampTheTime) {
  OpenOn(Date(2026, 5, 11), "05/10/2026 10:00:00", 1);
  Clock::Set(Date(2026, 5, 11, 18));
  Rewards().OnAppPause(false);
  EXPECT_EQ(Settings::GetString("VremeQuit"), "05/10/2026 10:00:00") << "resuming stamps nothing";
  Rewards().OnAppPause(true);
  EXPECT_EQ(Settings::GetString("VremeQuit"), "05/11/2026 18:00:00");
  Clock::Set(Date(2026, 5, 11, 23));
  Rewards().OnAppQuit();
  EXPECT_EQ(Settings::GetString("VremeQuit"), "05/11/2026 23:00:00");
}
