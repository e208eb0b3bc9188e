/*
 * Checks how the plane's upgrade levels and wallet are kept as two text records in Settings and as
 * static fields, and which values are worked out from them. Saving shifts each number by an offset
 * and joins them with '#'; loading takes the offsets off again, and replaces an unreadable record
 * with defaults after keeping its text under another key. Health, armor, damage and durations are
 * not stored but computed from the levels. The statics outlive a load, so a test that acts out a
 * new launch resets them first.
 */
#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <string>

#include "engine/Log.h"
#include "engine/Settings.h"
#include "game/player/PlaneRecords.h"
#include "game/player/Zorvik.h"
#include "tests/player/PlayerFixture.h"

using engine::Log;
using engine::Settings;

namespace {

// Moves whole records into and out of the plane's static fields, so a test can compare all of them
// at once.
class PlaneState : public PlayerTest {
 protected:
  static void SetAllLevels(int level) {
    for (int* l : {&Zorvik::healthLvl, &Zorvik::armorLvl, &Zorvik::mainGunLvl, &Zorvik::wingGunLvl,
                   &Zorvik::sideGunLvl, &Zorvik::magnetLvl, &Zorvik::shieldLvl, &Zorvik::doubleStarsLvl,
                   &Zorvik::bombLvl, &Zorvik::teslaLvl, &Zorvik::laserLvl, &Zorvik::bladesLvl})
      *l = level;
  }
  // Distinct levels so a swapped field shows.
  static PlaneRecords::Sarma SomeLevels() { return {10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0, 10}; }
  static PlaneRecords::Uzengije SomeWallet() { return {12345, 67890, 3, 4, 5, 6}; }
  // Assigns by field name, while LoadedLevels and LoadedWallet list the fields by position. Those
  // two lists must follow the declaration order of the records, and a new field needs a place in
  // all three methods.
  static void Put(const PlaneRecords::Sarma& l, const PlaneRecords::Uzengije& w) {
    Zorvik::healthLvl = l.healthLvl, Zorvik::armorLvl = l.armorLvl, Zorvik::mainGunLvl = l.mainGunLvl;
    Zorvik::wingGunLvl = l.wingGunLvl, Zorvik::sideGunLvl = l.sideGunLvl, Zorvik::magnetLvl = l.magnetLvl;
    Zorvik::shieldLvl = l.shieldLvl, Zorvik::doubleStarsLvl = l.doubleStarsLvl, Zorvik::laserLvl = l.laserLvl;
    Zorvik::teslaLvl = l.teslaLvl, Zorvik::bladesLvl = l.bladesLvl, Zorvik::bombLvl = l.bombLvl;
    Zorvik::stars = w.stars, Zorvik::highScore = w.highScore;
    Zorvik::laserWeaponNumber = w.laserWeaponNumber, Zorvik::teslaWeaponNumber = w.teslaWeaponNumber;
    Zorvik::bladesWeaponNumber = w.bladesWeaponNumber, Zorvik::bombWeaponNumber = w.bombWeaponNumber;
  }
  static PlaneRecords::Sarma LoadedLevels() {
    return {Zorvik::healthLvl, Zorvik::armorLvl,  Zorvik::mainGunLvl, Zorvik::wingGunLvl,
            Zorvik::sideGunLvl, Zorvik::magnetLvl, Zorvik::shieldLvl,  Zorvik::doubleStarsLvl,
            Zorvik::laserLvl,  Zorvik::teslaLvl,  Zorvik::bladesLvl,  Zorvik::bombLvl};
  }
  static PlaneRecords::Uzengije LoadedWallet() {
    return {Zorvik::stars,           Zorvik::highScore,          Zorvik::laserWeaponNumber,
            Zorvik::teslaWeaponNumber, Zorvik::bladesWeaponNumber, Zorvik::bombWeaponNumber};
  }
};

TEST_F(PlaneState, AFirstLaunchCreatesBothRecordsWithANewPlayersPlane) {
  Zorvik::LoadOrCreatePlaneState();

  ASSERT_TRUE(Settings::HasKey("Sarma"));
  ASSERT_TRUE(Settings::HasKey("Uzengije"));
  // The read gives an optional, and an empty one differs from every record, so a failed read fails
  // here too.
  EXPECT_EQ(PlaneRecords::ReadSarma(), PlaneRecords::Sarma{});
  EXPECT_EQ(PlaneRecords::ReadUzengije(), PlaneRecords::Uzengije{});
  EXPECT_EQ(Zorvik::health, 1000);
  EXPECT_EQ(Zorvik::healthStart, 1000);
  EXPECT_EQ(Zorvik::armor, 0);
  EXPECT_EQ(Zorvik::mainGunDamage, 50);
  EXPECT_EQ(Zorvik::wingGunDamage, 0);
  EXPECT_EQ(Zorvik::sideGunDamage, 0);
  EXPECT_EQ(Zorvik::magnetDuration, 4);
  EXPECT_EQ(Zorvik::shieldDuration, 4);
  EXPECT_EQ(Zorvik::doubleStarsDuration, 4);
  EXPECT_EQ(Zorvik::bombDamage + Zorvik::teslaDamage + Zorvik::laserDamage + Zorvik::bladesDamage, 0);
  EXPECT_EQ(Zorvik::enemyLevelIndex, 12);
}

TEST_F(PlaneState, TheStoredTextIsTheOffsetFieldsJoinedByHash) {
  PlaneRecords::Uzengije u{1, 2, 3, 4, 5, 6};
  const auto& o = PlaneRecords::kUzengijeOffsets;
  std::string expected;
  // Field i holds i + 1 plus its own offset. The '#' goes before each field but the first, so none
  // stands at the end.
  for (int i = 0; i < 6; ++i) expected += (i ? "#" : "") + std::to_string(i + 1 + o[size_t(i)]);
  EXPECT_EQ(PlaneRecords::Encode(u), expected);
  EXPECT_EQ(PlaneRecords::DecodeUzengije(expected), u);
}

// Written out in full: existing saves hold exactly these texts, so a change to the order of the
// levels (in the writer and the reader alike) must show here. Between the two cases every pair of
// fields holds different levels.
TEST_F(PlaneState, TheSarmaTextHoldsTheTwelveLevelsInTheirStoredOrder) {
  // Each number in the text is a level plus that field's offset: health level 10 is stored as 4827
  // and level 0 as 4817.
  struct Case {
    PlaneRecords::Sarma levels;
    const char* text;
  } cases[] = {
      {{.healthLvl = 10, .armorLvl = 9, .mainGunLvl = 8, .wingGunLvl = 7, .sideGunLvl = 6, .magnetLvl = 5,
        .shieldLvl = 4, .doubleStarsLvl = 3, .laserLvl = 2, .teslaLvl = 1, .bladesLvl = 0, .bombLvl = 10},
       "4827#2962#7170#1396#6080#3526#8850#2210#5932#1675#7418#3105"},
      {{.healthLvl = 0, .armorLvl = 1, .mainGunLvl = 2, .wingGunLvl = 3, .sideGunLvl = 4, .magnetLvl = 5,
        .shieldLvl = 6, .doubleStarsLvl = 7, .laserLvl = 8, .teslaLvl = 9, .bladesLvl = 10, .bombLvl = 5},
       "4817#2954#7164#1392#6078#3526#8852#2214#5938#1683#7428#3100"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(PlaneRecords::Encode(c.levels), c.text);
    EXPECT_EQ(PlaneRecords::DecodeSarma(c.text), c.levels);

    Settings::SetString("Sarma", c.text);  // as an earlier version of the game left it
    // The text now takes the way through the static fields: loading fills them, and saving them
    // unchanged must give the same text again.
    Zorvik::InitialisePlaneState();
    EXPECT_EQ(LoadedLevels(), c.levels);
    Zorvik::SavePlaneState();
    EXPECT_EQ(Settings::GetString("Sarma"), c.text);
  }
}

TEST_F(PlaneState, RecordsReadBackAsWrittenThroughTheDisk) {
  const auto& o = PlaneRecords::kUzengijeOffsets;
  struct Case {
    const char* what;
    PlaneRecords::Sarma levels;
    PlaneRecords::Uzengije wallet;
  };
  // In the last row each wallet field is INT_MAX less its offset, so the stored number comes to
  // exactly INT_MAX; one more would not fit in an int.
  const Case cases[] = {
      {"zero", {}, {}},
      {"typical", SomeLevels(), SomeWallet()},
      {"99999 stars", {10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10}, {99999, 250000, 99, 99, 99, 99}},
      {"largest that fit",
       {},
       {INT_MAX - o[0], INT_MAX - o[1], INT_MAX - o[2], INT_MAX - o[3], INT_MAX - o[4], INT_MAX - o[5]}},
  };
  std::string dir = testing::TempDir() + "zorvik-plane-state";
  std::filesystem::remove_all(dir);
  for (const Case& c : cases) {
    Settings::Open(dir);
    engine::AppStatics::ResetAll();
    Put(c.levels, c.wallet);
    Zorvik::SavePlaneState();

    // Clears what Put left in the static fields, so the values compared below can only come from
    // the folder.
    engine::AppStatics::ResetAll();
    Settings::Open(dir);  // a new launch reads what reached the disk
    Zorvik::InitialisePlaneState();
    EXPECT_EQ(LoadedLevels(), c.levels) << c.what;
    EXPECT_EQ(LoadedWallet(), c.wallet) << c.what;
  }
  // Settings are switched away from the folder before it is deleted.
  Settings::UseMemoryOnly();
  std::filesystem::remove_all(dir);
}

// INT_MAX plus the offset would overflow, so the writer stores the largest number that fits, and
// reading takes the offset off again: fewer stars come back than were written. The message counts
// fields from 1, so its field 1 is the one with offset index 0.
TEST_F(PlaneState, AValueTooLargeForItsOffsetIsStoredAsTheLargestThatFits) {
  Log::StartCapture();
  PlaneRecords::WriteUzengije({INT_MAX, 0, 0, 0, 0, 0});
  EXPECT_TRUE(Log::Contains("saved record \"Uzengije\" field 1"));
  auto back = PlaneRecords::ReadUzengije();
  ASSERT_TRUE(back);
  EXPECT_EQ(back->stars, INT_MAX - PlaneRecords::kUzengijeOffsets[0]);
}

TEST_F(PlaneState, AnUnreadableRecordIsKeptAsideAndOnlyItsOwnFieldsStartOver) {
  const auto& so = PlaneRecords::kSarmaOffsets;
  const auto& uo = PlaneRecords::kUzengijeOffsets;
  std::string goodSarma = PlaneRecords::Encode(SomeLevels());
  std::string goodUzengije = PlaneRecords::Encode(SomeWallet());
  // A good record with field `at` (0-based) replaced by text.
  auto with = [](std::string record, int at, const std::string& text) {
    // b moves past one '#' for each skipped field, and e is the '#' after the wanted field, or
    // npos for the last one. In "a#b#c" with at = 1, b is 2 and e is 3, so only the "b" is
    // replaced.
    size_t b = 0;
    for (int i = 0; i < at; ++i) b = record.find('#', b) + 1;
    size_t e = record.find('#', b);
    return record.replace(b, e == std::string::npos ? std::string::npos : e - b, text);
  };
  struct Case {
    const char* key;
    std::string text;
  };
  // std::stoi would accept the plus sign, the leading space and the number before ".0"; here the
  // whole record has to be refused. So must one with a wrong number of fields, a number outside 32
  // bits, a level above 10 or a negative count.
  const Case cases[] = {
      {"Sarma", with(goodSarma, 2, "abc")},
      {"Sarma", with(goodSarma, 0, "")},
      {"Sarma", with(goodSarma, 4, "+" + std::to_string(so[4]))},
      {"Sarma", with(goodSarma, 4, " " + std::to_string(so[4]))},
      {"Sarma", with(goodSarma, 1, std::to_string(so[1]) + ".0")},
      {"Sarma", goodSarma + "#"},
      {"Sarma", goodSarma.substr(0, goodSarma.rfind('#'))},             // eleven fields
      {"Sarma", goodSarma + "#" + std::to_string(so[0])},              // thirteen
      {"Sarma", with(goodSarma, 3, "2147483648")},                      // not 32-bit
      {"Sarma", with(goodSarma, 5, "-2147483648")},                     // overflows without its offset
      {"Sarma", with(goodSarma, 6, std::to_string(so[6] + 11))},        // level 11
      {"Sarma", ""},
      {"Uzengije", with(goodUzengije, 0, "12x")},
      {"Uzengije", goodUzengije.substr(0, goodUzengije.rfind('#'))},    // five fields
      {"Uzengije", goodUzengije + "#1"},                                // seven
      {"Uzengije", with(goodUzengije, 1, "-2147483648")},               // overflows without its offset
      {"Uzengije", with(goodUzengije, 0, "99999999999")},               // not 32-bit
      {"Uzengije", with(goodUzengije, 2, std::to_string(uo[2] - 1))},   // a count of -1
      {"Uzengije", "#"},
      {"Uzengije", "\x01"},  // one control byte: kept as it stands, not as a number
  };
  for (const Case& c : cases) {
    // gtest calls SetUp once per test, so it is called by hand for each case. Otherwise a text
    // kept aside by the case before would still hold the plain ".unreadable" key, and this one
    // would go to a numbered key.
    SetUp();
    bool sarmaBad = std::string(c.key) == "Sarma";
    Settings::SetString("Sarma", sarmaBad ? c.text : goodSarma);
    Settings::SetString("Uzengije", sarmaBad ? goodUzengije : c.text);
    Log::StartCapture();

    Zorvik::LoadOrCreatePlaneState();

    std::string label = std::string(c.key) + " \"" + c.text + "\"";
    // One record is damaged at a time: its fields fall back to defaults while those of the other
    // keep their saved values.
    EXPECT_EQ(LoadedLevels(), sarmaBad ? PlaneRecords::Sarma{} : SomeLevels()) << label;
    EXPECT_EQ(LoadedWallet(), sarmaBad ? SomeWallet() : PlaneRecords::Uzengije{}) << label;
    EXPECT_EQ(Settings::GetString(std::string(c.key) + ".unreadable"), c.text) << label;
    EXPECT_TRUE(Log::Contains("saved record \"" + std::string(c.key) + "\" is unreadable")) << label;
    // Rewritten readable: the next launch reads it without complaint.
    Log::StartCapture();
    // Loading has written a default record over the damaged one, so both reads succeed and log
    // nothing.
    EXPECT_TRUE(PlaneRecords::ReadSarma()) << label;
    EXPECT_TRUE(PlaneRecords::ReadUzengije()) << label;
    EXPECT_TRUE(Log::Captured().empty()) << label;
  }
}

TEST_F(PlaneState, EachDifferentUnreadableTextGetsItsOwnAsideKey) {
  Settings::SetString("Uzengije", "first");
  // Reading alone copies the text aside and leaves the record as it was, so the second read meets
  // the same text again.
  PlaneRecords::ReadUzengije();
  PlaneRecords::ReadUzengije();  // the same text again is not copied twice
  Settings::SetString("Uzengije", "second");
  PlaneRecords::ReadUzengije();
  EXPECT_EQ(Settings::GetString("Uzengije.unreadable"), "first");
  EXPECT_EQ(Settings::GetString("Uzengije.unreadable.2"), "second");
  // A third key would mean that the repeated read had made a copy of its own.
  EXPECT_FALSE(Settings::HasKey("Uzengije.unreadable.3"));
}

// An int in place of the text is treated like any other bad record: its digits are kept aside as
// text, the levels start over and the wallet stays.
TEST_F(PlaneState, ARecordStoredAsANumberIsUnreadable) {
  Settings::SetInt("Sarma", 7);
  PlaneRecords::WriteUzengije(SomeWallet());
  Zorvik::LoadOrCreatePlaneState();
  EXPECT_EQ(Settings::GetString("Sarma.unreadable"), "7");
  EXPECT_EQ(LoadedWallet(), SomeWallet());
  EXPECT_EQ(PlaneRecords::ReadSarma(), PlaneRecords::Sarma{});
}

// The levels are kept, the wallet gets defaults, and loading creates the record that was missing.
TEST_F(PlaneState, AMissingUzengijeBesideASarmaStartsTheWalletOver) {
  PlaneRecords::WriteSarma(SomeLevels());
  Zorvik::LoadOrCreatePlaneState();
  EXPECT_EQ(LoadedLevels(), SomeLevels());
  EXPECT_EQ(LoadedWallet(), PlaneRecords::Uzengije{});
  EXPECT_EQ(PlaneRecords::ReadUzengije(), PlaneRecords::Uzengije{});
}

TEST_F(PlaneState, DerivedValuesFollowTheLevels) {
  struct Case {
    int level;
    int health, armor, mainGun, wingGun, bomb, laser, tesla, blades;
    float duration;
  };
  // Health is 1000 plus 100 per level, and a duration is 4 plus 1 per level. Armor is 0 at level
  // 0, then starts at 300 and gains 100 per further level, so level 5 gives 300 + 4 x 100 = 700.
  const Case cases[] = {
      {0, 1000, 0, 50, 0, 0, 0, 0, 0, 4},
      {1, 1100, 300, 75, 25, 150, 30, 15, 150, 5},
      {5, 1500, 700, 175, 65, 375, 90, 55, 350, 9},
      {10, 2000, 1200, 300, 115, 800, 180, 120, 600, 14},
  };
  for (const Case& c : cases) {
    SetAllLevels(c.level);
    // No row expects 1, so a value that the refresh leaves alone shows.
    Zorvik::health = Zorvik::armor = 1;  // a refresh fills both
    Zorvik::RefreshDerivedValues();
    EXPECT_EQ(Zorvik::health, c.health) << "level " << c.level;
    EXPECT_EQ(Zorvik::healthStart, c.health) << "level " << c.level;
    EXPECT_EQ(Zorvik::armor, c.armor) << "level " << c.level;
    EXPECT_EQ(Zorvik::armorStart, c.armor) << "level " << c.level;
    EXPECT_EQ(Zorvik::mainGunDamage, c.mainGun) << "level " << c.level;
    EXPECT_EQ(Zorvik::wingGunDamage, c.wingGun) << "level " << c.level;
    // Side guns have no column of their own, since they must do the same damage as wing guns.
    EXPECT_EQ(Zorvik::sideGunDamage, c.wingGun) << "level " << c.level;
    EXPECT_EQ(Zorvik::bombDamage, c.bomb) << "level " << c.level;
    EXPECT_EQ(Zorvik::laserDamage, c.laser) << "level " << c.level;
    EXPECT_EQ(Zorvik::teslaDamage, c.tesla) << "level " << c.level;
    EXPECT_EQ(Zorvik::bladesDamage, c.blades) << "level " << c.level;
    EXPECT_EQ(Zorvik::magnetDuration, c.duration) << "level " << c.level;
    EXPECT_EQ(Zorvik::shieldDuration, c.duration) << "level " << c.level;
    EXPECT_EQ(Zorvik::doubleStarsDuration, c.duration) << "level " << c.level;
  }
}

TEST_F(PlaneState, ARunWithHealthAndArmorTenStartsWithFullBoth) {
  PlaneRecords::WriteSarma({10, 10, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
  PlaneRecords::WriteUzengije({});
  // Loading must overwrite this with the full value for level 10, 1000 + 10 x 100.
  Zorvik::health = 3;  // left over from an earlier run
  Zorvik::LoadOrCreatePlaneState();
  EXPECT_EQ(Zorvik::health, 2000);
  EXPECT_EQ(Zorvik::armor, 1200);
}

TEST_F(PlaneState, EnemyIndexSumsTheTiersOfTheTwelveLevels) {
  // Indexed by level: 0 to 3 count 1, 4 to 6 count 2, and 7 to 10 count 3.
  const int tierOf[11] = {1, 1, 1, 1, 2, 2, 2, 3, 3, 3, 3};
  for (int level = 0; level <= 10; ++level) {
    SetAllLevels(0);
    Zorvik::bladesLvl = level;
    // The other eleven levels are 0 and count 1 each, so blades at level 5 gives 11 + 2 = 13.
    EXPECT_EQ(Zorvik::CalculateEnemyIndex(), 11 + tierOf[level]) << "blades level " << level;
    SetAllLevels(level);
    EXPECT_EQ(Zorvik::CalculateEnemyIndex(), 12 * tierOf[level]) << "all at level " << level;
  }
  SetAllLevels(0);
  Zorvik::healthLvl = 3, Zorvik::armorLvl = 4, Zorvik::mainGunLvl = 6, Zorvik::bombLvl = 7;
  // The eight levels left at 0 give 8. Health 3 adds 1, armor 4 and main gun 6 add 2 each, and
  // bomb 7 adds 3, which makes 16.
  EXPECT_EQ(Zorvik::CalculateEnemyIndex(), 8 + 1 + 2 + 2 + 3);
}

TEST_F(PlaneState, ResetPutsTheStaticsBackAsAtLaunch) {
  SetAllLevels(7);
  Zorvik::stars = Zorvik::score = 5;
  Zorvik::teslaWeaponPrice = 1, Zorvik::allowedKeepPlayingNumber = 9, Zorvik::bladesDuration = 1;
  Zorvik::collectables = {1, 2};
  // Gives health and main gun damage values other than 0, so the zeros expected after the reset
  // are a real change.
  Zorvik::RefreshDerivedValues();
  engine::AppStatics::ResetAll();
  EXPECT_EQ(Zorvik::CalculateEnemyIndex(), 12);
  // Health and main gun damage are 0 here, not the 1000 and 50 of level 0, because a reset does
  // not compute derived values; a load or a refresh does.
  EXPECT_EQ(Zorvik::stars + Zorvik::score + Zorvik::health + Zorvik::mainGunDamage, 0);
  // Prices and durations go back to starting values of their own, not to 0.
  EXPECT_EQ(Zorvik::teslaWeaponPrice, 400);
  EXPECT_EQ(Zorvik::laserWeaponPrice, 400);
  EXPECT_EQ(Zorvik::bladesWeaponPrice, 200);
  EXPECT_EQ(Zorvik::bombWeaponPrice, 600);
  EXPECT_EQ(Zorvik::teslaDuration, 3);
  EXPECT_EQ(Zorvik::laserDuration, 5);
  EXPECT_EQ(Zorvik::bladesDuration, 7);
  EXPECT_EQ(Zorvik::allowedKeepPlayingNumber, 1);
  EXPECT_TRUE(Zorvik::collectables.empty());
}

}  // namespace
