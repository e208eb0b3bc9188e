/*
 * Checks the upgrade shop from stored records to screen and back: levels, stars and explanation
 * flags are written first, MainScene is opened so that the shop loads them, and then rows, prices,
 * colours and saved values are compared. Some purchases go through taps, others call the Shop
 * methods directly to reach states a tap cannot. The number of stars lives in the static
 * Shop::stars, which tests may also change in the middle of a visit. Most checks read objects
 * while the shop screen is hidden, so they look at components and not at visibility.
 */
#include <gtest/gtest.h>

#include <climits>

#include "engine/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/menus/ShopNotificationClass.h"
#include "game/player/PlaneRecords.h"
#include "tests/menus/MenusFixture.h"

using engine::Settings;

namespace {
// One flag per shop row in row order, each followed by "#". A 0 means the row's explanation is
// still to come, a 1 that it is done.
const std::string kNewPlayerFlags = "0#0#0#0#0#0#0#0#0#0#0#0#";

// A missing object or image gives a colour of -1 in every channel, which no expected colour
// equals, so the comparison fails without a crash.
engine::Color ColorOf(const std::string& path) {
  engine::SceneObject* o = MenusTest::Find(path);
  auto* i = o ? o->GetComponent<engine::Image>() : nullptr;
  return i ? i->color : engine::Color{-1, -1, -1, -1};
}

// Call it before opening MainScene; the shop takes its levels, stars and flags from the store when
// the scene opens.
void Store(const PlaneRecords::Sarma& levels, int stars, const std::string& flags = kNewPlayerFlags) {
  PlaneRecords::Uzengije u;
  u.stars = stars;
  PlaneRecords::WriteBoth(levels, u);
  Settings::SetString("UpgradesStatesInfo", flags);
  Settings::SetInt("TutorialCompleted", 2);  // no sensei on these visits
}

// Counts the children's own active flags, because the shop screen around them is usually hidden
// and nothing in it would count as active in the hierarchy.
int ActivePips(const std::string& row) {
  engine::SceneObject* pips = MenusTest::Find("Upgrade" + row + "Holder/HeaderAndScaleHolder/State");
  int n = 0;
  for (engine::SceneObject* p : pips->Children()) n += p->ActiveSelf();
  return n;
}
}  // namespace

// Nothing is stored beforehand, so this covers the defaults. With no stars every button is grey
// and every name holder white, and opening the scene alone writes the flags and both records.
TEST_F(MenusTest, ANewPlayerGetsGreyRowsNoBadgeAndSavedDefaults) {
  Open("MainScene");
  Shop& shop = TheShop();
  EXPECT_EQ(Shop::stars, 0);
  for (int row = 0; row < Shop::kRows; ++row) {
    const std::string x = Shop::RowName(row);
    SCOPED_TRACE(x);
    EXPECT_EQ(shop.Level(row), 0);
    EXPECT_EQ(ColorOf("Upgrade" + x + "Holder/Upgrade" + x + "Button"), shop.Grey);
    EXPECT_EQ(ColorOf("Upgrade" + x + "Holder/UpgradeNameHolder"), (engine::Color{1, 1, 1, 1}));
    EXPECT_EQ(TextOf("Upgrade" + x + "Holder/HeaderAndScaleHolder/Price"), std::to_string(Shop::Prices(row)[0]));
  }
  EXPECT_EQ(ShopNotificationClass::numberNotification, 0);
  EXPECT_EQ(TextOf("AvailablePurchases"), "0");
  EXPECT_EQ(Settings::GetString("UpgradesStatesInfo"), kNewPlayerFlags);
  EXPECT_EQ(PlaneRecords::ReadSarma(), PlaneRecords::Sarma{});
  EXPECT_EQ(PlaneRecords::ReadUzengije(), PlaneRecords::Uzengije{});
  EXPECT_FALSE(Shows("BestScore")) << "no best score yet";
}

TEST_F(MenusTest, RowsAndTheLevelsRecordMatchByName) {
  // The record ends laser, tesla, blades, bomb; the rows end bomb, tesla, laser, blades.
  PlaneRecords::Sarma stored{1, 2, 3, 4, 5, 6, 7, 8, /*laser*/ 9, /*tesla*/ 10, /*blades*/ 0, /*bomb*/ 2};
  Store(stored, 0);
  Open("MainScene");
  Shop& shop = TheShop();
  const std::pair<const char*, int> expected[] = {
      {"Health", 1}, {"Armor", 2}, {"MainGun", 3}, {"WingGun", 4}, {"SideGun", 5}, {"Magnet", 6},
      {"Shield", 7}, {"DoubleStars", 8}, {"Bomb", 2}, {"Tesla", 10}, {"Laser", 9}, {"Blades", 0}};
  for (int row = 0; row < Shop::kRows; ++row) {
    SCOPED_TRACE(Shop::RowName(row));
    EXPECT_STREQ(Shop::RowName(row), expected[row].first);
    EXPECT_EQ(shop.Level(row), expected[row].second);
    EXPECT_EQ(ActivePips(expected[row].first), expected[row].second);
  }
  EXPECT_EQ(TextOf("UpgradeTeslaHolder/HeaderAndScaleHolder/Price"), "FULL");
  // Saving straight after loading must give the same record, which checks the mapping in the other
  // direction too.
  shop.SavePlaneState();
  EXPECT_EQ(PlaneRecords::ReadSarma(), stored) << "written back field for field";
}

TEST_F(MenusTest, ExactlyEnoughStarsBuyAndTheBadgeCountsAffordableRows) {
  // 200 is exactly the first health price, so this is the edge where "enough" starts. After the
  // purchase no star is left, the next level costs 350, and both the badge and the button colour
  // must follow.
  Store({}, 200);
  Open("MainScene");
  // Every row whose first level costs at most 200: health to double stars.
  EXPECT_EQ(TextOf("AvailablePurchases"), "8");
  Shop& shop = TheShop();
  EXPECT_EQ(ColorOf("UpgradeHealthHolder/UpgradeHealthButton"), shop.Green);
  EXPECT_EQ(ColorOf("UpgradeHealthHolder/UpgradeNameHolder"), shop.Blue);
  EXPECT_EQ(ColorOf("UpgradeBombHolder/UpgradeBombButton"), shop.Grey);

  ASSERT_TRUE(Tap("ButtonShop"));
  // Health has no explanation, so its first tap buys although its flag is 0.
  ASSERT_TRUE(Tap("UpgradeHealthButton"));
  EXPECT_EQ(Shop::stars, 0);
  EXPECT_EQ(shop.currentStateHealth, 1);
  EXPECT_EQ(TextOf("StarsNumberShopText"), "0");
  EXPECT_EQ(TextOf("UpgradeHealthHolder/HeaderAndScaleHolder/Price"), "350");
  EXPECT_EQ(ActivePips("Health"), 1);
  EXPECT_EQ(ShopNotificationClass::numberNotification, 0);
  EXPECT_EQ(ColorOf("UpgradeHealthHolder/UpgradeHealthButton"), shop.Grey);
  // The new level is also kept under two plain settings keys besides the levels record.
  EXPECT_EQ(Settings::GetInt("UpgradeLevel1"), 1);
  EXPECT_EQ(Settings::GetInt("HealthLvl"), 1);
  EXPECT_EQ(PlaneRecords::ReadUzengije()->stars, 0);
}

// Follows the stars through two levels of the magnet: 1000 - 150 = 850 from the pop-up, then 850 -
// 300 = 550 from the row itself. The purchase, not the opening of the pop-up, sets the flag.
TEST_F(MenusTest, AFirstTapOpensTheExplanationWhoseBuyButtonBuysAndMarksTheRow) {
  Store({}, 1000);
  Open("MainScene");
  Shop& shop = TheShop();
  ASSERT_TRUE(Tap("ButtonShop"));
  ASSERT_TRUE(Tap("UpgradeMagnetButton"));
  EXPECT_EQ(Shop::stars, 1000) << "the first tap only explains";
  EXPECT_EQ(MenuManager::popupType, 3);
  EXPECT_EQ(TextOf("UpgradeTitleText"), "Magnet");
  EXPECT_EQ(TextOf("UpgradePriceText"), "150");
  StepSeconds(0.4f);
  ASSERT_TRUE(Tap("ButtonBuyFromInfo"));
  EXPECT_EQ(Shop::stars, 850);
  EXPECT_EQ(shop.currentStateMagnet, 1);
  EXPECT_EQ(MenuManager::popupType, 2);
  // Magnet is row 5 counted from 0, so the sixth flag changes and the other eleven stay.
  EXPECT_EQ(Settings::GetString("UpgradesStatesInfo"), "0#0#0#0#0#1#0#0#0#0#0#0#");
  EXPECT_FALSE(Shows("UpgradeMagnetHolder/HeaderAndScaleHolder/NewMarker"));
  StepSeconds(0.4f);
  ASSERT_TRUE(Tap("UpgradeMagnetButton"));
  EXPECT_EQ(Shop::stars, 550) << "later taps buy at once";
  EXPECT_EQ(shop.currentStateMagnet, 2);

  // Too few stars in the pop-up: it stays, and so does the flag.
  Shop::stars = 0;
  // Armor's flag is still 0, so the pop-up opens even with no stars; only the purchase inside it
  // is refused.
  ASSERT_TRUE(Tap("UpgradeArmorButton"));
  EXPECT_EQ(MenuManager::popupType, 3);
  StepSeconds(0.4f);
  ASSERT_TRUE(Tap("ButtonBuyFromInfo"));
  EXPECT_EQ(MenuManager::popupType, 3);
  EXPECT_EQ(shop.currentStateArmor, 0);
  EXPECT_EQ(shop.upgradesStatesInfo[1], "0");
}

TEST_F(MenusTest, LevelTenShowsFullAndNothingBuysPastIt) {
  PlaneRecords::Sarma levels;
  levels.bladesLvl = 9;
  Store(levels, 10000, "0#0#0#0#0#0#0#0#0#0#0#1#");
  Open("MainScene");
  Shop& shop = TheShop();
  // Level 9 to 10 costs 4000, which takes 10000 stars down to 6000. The row then turns grey
  // although plenty of stars remain, because there is no further level to sell.
  shop.UpgradeBlades();
  EXPECT_EQ(shop.currentStateBlades, 10);
  EXPECT_EQ(Shop::stars, 6000);
  EXPECT_EQ(TextOf("UpgradeBladesHolder/HeaderAndScaleHolder/Price"), "FULL");
  EXPECT_FALSE(MenusTest::Find("UpgradeBladesButton")->GetComponent<engine::Button>()->interactable);
  EXPECT_EQ(ActivePips("Blades"), 10);
  EXPECT_EQ(ColorOf("UpgradeBladesHolder/UpgradeBladesButton"), shop.Grey);
  EXPECT_EQ(ColorOf("UpgradeBladesHolder/UpgradeNameHolder"), (engine::Color{1, 1, 1, 1}));

  // A call that gets past the disabled button, the pop-up's buy at level 10 (its label says "FULL")
  // and upgrade numbers out of range all leave stars and levels alone.
  shop.UpgradeBlades();
  shop.SetClickedUpgrade(11);
  EXPECT_EQ(TextOf("UpgradePriceText"), "FULL");
  shop.BuyFromInfoScreen();
  // Row 0 is health, yet 0 belongs to the bad numbers here: health has no explanation to open. It
  // is still at level 0 and affordable, so a wrong purchase would lower the 6000 stars checked
  // below.
  for (int bad : {0, -1, 12, 42}) {
    SCOPED_TRACE(bad);
    shop.SetClickedUpgrade(bad);
    shop.BuyFromInfoScreen();
  }
  EXPECT_EQ(shop.currentStateBlades, 10);
  EXPECT_EQ(Shop::stars, 6000);
  // Both give no price, for different reasons: row 11 is blades at its top level, and 12 is past
  // the last row.
  EXPECT_EQ(shop.NextPrice(11), std::nullopt);
  EXPECT_EQ(shop.NextPrice(12), std::nullopt);
}

// Repair works flag by flag: missing flags become 0, those after the twelfth are dropped, and a
// value other than 0 or 1 becomes 0 while its neighbours survive. In the third case the 2 is lost
// but the final 1 stays.
TEST_F(MenusTest, MalformedExplanationFlagsAreNormalisedAndRewritten) {
  struct Case {
    const char* stored;
    const char* rewritten;
  } cases[] = {
      {"1#0#1#", "1#0#1#0#0#0#0#0#0#0#0#0#"},                              // too few
      {"0#1#0#0#0#0#0#0#0#0#0#0#1#1#", "0#1#0#0#0#0#0#0#0#0#0#0#"},        // too many
      {"0#0#0#0#0#2#0#0#0#0#0#1#", "0#0#0#0#0#0#0#0#0#0#0#1#"},            // a flag that is not 0 or 1
      {"garbage", "0#0#0#0#0#0#0#0#0#0#0#0#"},
      {"", "0#0#0#0#0#0#0#0#0#0#0#0#"},
  };
  ExpectWarning("\"UpgradesStatesInfo\" holds");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    SetUp();
    // Taken after SetUp and before the scene opens, so the difference counts just the warnings of
    // this one opening.
    size_t before = Warnings().size();
    Store({}, 0, c.stored);
    Open("MainScene");
    EXPECT_EQ(Settings::GetString("UpgradesStatesInfo"), c.rewritten);
    EXPECT_EQ(Warnings().size(), before + 1) << "logged once";
  }
  // A sound record is read as it is, and its marked rows lose their markers.
  SetUp();
  size_t before = Warnings().size();
  Store({}, 0, "0#0#1#0#0#0#0#0#0#0#0#0#");
  Open("MainScene");
  EXPECT_EQ(Warnings().size(), before);
  EXPECT_EQ(TheShop().upgradesStatesInfo[2], "1");
  EXPECT_FALSE(MenusTest::Find("UpgradeMainGunHolder/HeaderAndScaleHolder/NewMarker")->ActiveSelf());
  EXPECT_TRUE(MenusTest::Find("UpgradeArmorHolder/HeaderAndScaleHolder/NewMarker")->ActiveSelf());
}

// The first line is 5 * 100 + 3 * 4 = 512. The second stays just under the limit, at 2147483245 of
// 2147483647, and must come out exact. In the third, 5 * 536870911 no longer fits an int, so the
// result stops at INT_MAX.
TEST_F(MenusTest, ThePlainHighScoreCopyIsComputedWideAndClamped) {
  EXPECT_EQ(Shop::PlainHighScore(100, 3, 4), 512);
  EXPECT_EQ(Shop::PlainHighScore(INT_MAX / 5 - 100, 10, 10), (INT_MAX / 5 - 100) * 5 + 100);
  EXPECT_EQ(Shop::PlainHighScore(INT_MAX / 4, 0, 0), INT_MAX);
  EXPECT_EQ(Shop::PlainHighScore(INT_MAX, 10, 10), INT_MAX);

  Store({}, 1000000000);
  Open("MainScene");
  TheShop().SavePlaneState();
  EXPECT_EQ(Settings::GetInt("HighScore"), INT_MAX) << "five times a billion stars does not wrap";
  EXPECT_EQ(Settings::GetInt("Stars"), 1000000000);
}

// The picture depends on how a level was reached. A stored main gun level 1 keeps the first sprite
// on opening, while buying level 1 switches to the sprite of GunLvl2Reference.
TEST_F(MenusTest, BuyingGunsAndArmorChangesTheHangarPlaneButOpeningAtLevelOneDoesNot) {
  PlaneRecords::Sarma levels;
  levels.mainGunLvl = 1;
  Store(levels, 100000, "1#1#1#1#1#1#1#1#1#1#1#1#");
  Open("MainScene");
  Shop& shop = TheShop();
  EXPECT_EQ(shop.MainGun->sprite, "HangarGunLvl1") << "level 1 on opening keeps the first picture";
  EXPECT_FALSE(shop.WingGun->Object()->ActiveSelf()) << "no wing guns at level 0";

  PlaneRecords::Sarma fresh;
  Store(fresh, 100000, "1#1#1#1#1#1#1#1#1#1#1#1#");
  // Opening the scene again loads the fresh record, so the main gun is back at level 0 and the
  // shop has to be looked up anew.
  Open("MainScene");
  Shop& again = TheShop();
  again.UpgradeMainGun();
  EXPECT_EQ(again.MainGun->sprite, MenusTest::Find("GunLvl2Reference")->GetComponent<engine::Image>()->sprite);
  again.UpgradeWingGun();
  EXPECT_TRUE(again.WingGun->Object()->ActiveSelf());
  // Four purchases bring armor from 0 to 4, by which point the first armor picture has given way
  // to the plane's second child.
  for (int i = 0; i < 4; ++i) again.UpgradeArmor();
  EXPECT_FALSE(MenusTest::Find("ZorvikArmorLvl1")->ActiveSelf());
  EXPECT_TRUE(MenusTest::Find("Zorvik")->Child(1)->ActiveSelf());
}
