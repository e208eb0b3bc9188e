/*
 * Plays the stage's pop-ups through taps and the back key, then checks the screen shown, the time
 * scale, the stars and the saved records. The state lives in statics shared by the plane, the
 * menu, the level and the pop-up handler, so order matters: shop levels and starting stars are set
 * before the stage opens, and values of the run, such as stars or score, after it. Setting
 * numberOfKills to 1 before a death marks the continue as used, which leads straight to game over.
 * Several tests loop over cases and call SetUp again to begin each with a new launch.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include "engine/Settings.h"
#include "engine/World.h"
#include "engine/animation/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/level/LevelGenerator.h"
#include "game/menus/AdsConfig.h"
#include "game/menus/MenuManager.h"
#include "game/menus/PlayButton.h"
#include "game/menus/TitleGUI.h"
#include "game/player/PlaneManager.h"
#include "game/player/PlaneRecords.h"
#include "tests/popups/PopUpsFixture.h"

using engine::Color;
using engine::Time;
using engine::World;

namespace {

// Counts over the whole event list, so a caller interested in one action takes the count before it
// and subtracts.
int Played(const char* clip) {
  return int(std::count_if(engine::AudioSource::Events().begin(), engine::AudioSource::Events().end(),
                           [clip](const auto& e) { return e.kind == e.Played && e.clip == clip; }));
}

// Also on a screen that has closed.
Color ImageColorOf(const std::string& path) {
  // The path needs a slash. Without one, find gives npos, adding 1 wraps it to 0, and the search
  // is for a child with the same name as the object itself.
  engine::SceneObject* o = PopUpHandler::Instance()->FindNamed(path.substr(0, path.find('/')));
  o = o ? o->FindChild(path.substr(path.find('/') + 1)) : nullptr;
  auto* image = o ? o->GetComponent<engine::Image>() : nullptr;
  // Components of -1 lie outside the usual range of 0 to 1, so a missing object or image fails the
  // colour comparison instead of crashing the test.
  return image ? image->color : Color{-1, -1, -1, -1};
}

// A weapon without a shop level is hidden on the slow-time screen, so a test that taps the
// weapons' buttons calls this before it opens the stage.
void BuyEveryWeaponInTheShop() {
  MenuManager::defaultTeslaLvl = MenuManager::defaultLaserLvl = MenuManager::defaultBladesLvl =
      MenuManager::defaultBombLvl = 1;
}

TEST_F(PopUpsTest, TheFirstDeathOffersAContinueForStarsAndTheSecondEndsTheRun) {
  PopUpHandler& popups = OpenWoods();
  StartRun();
  Zorvik::stars = 49;  // stage 1, nothing passed: a continue costs 50
  Die();
  EXPECT_EQ(PopUpHandler::popupType, PopupType::KeepPlaying);
  EXPECT_TRUE(Shows("KeepPlayingPopUp"));
  EXPECT_FLOAT_EQ(Time::timeScale, 1);
  EXPECT_EQ(TextOf("StarsNumberTextKeepPlaying"), "50");
  EXPECT_EQ(TextOf("CurrentStarsTextKeep"), "49");

  // Tap is true when the button is on screen, whether or not the purchase goes through; the
  // refusal is seen in the animation and the untouched stars.
  ASSERT_TRUE(Tap("PayStarsButton"));
  EXPECT_EQ(StateOf("CurrentStarsHolder/AnimationHolder"), "NotEnoughStars");
  EXPECT_EQ(Zorvik::stars, 49) << "too few stars: nothing is taken";
  EXPECT_EQ(PopUpHandler::popupType, PopupType::KeepPlaying) << "and the keep-playing screen stays";

  Zorvik::stars = 1000;
  ASSERT_TRUE(Tap("PayStarsButton"));
  EXPECT_EQ(Zorvik::stars, 950);
  EXPECT_EQ(Zorvik::health, Zorvik::healthStart);
  EXPECT_EQ(PopUpHandler::popupType, PopupType::Playing);
  EXPECT_FALSE(Shows("KeepPlayingPopUp"));

  StepSeconds(4.6f);  // the respawn blink and the second after it
  Die();
  EXPECT_EQ(PopUpHandler::popupType, PopupType::GameOver) << "only one continue per run";
  EXPECT_TRUE(Shows("GameOverPopUp"));
  EXPECT_FALSE(Shows("KeepPlayingPopUp"));
  // Still the handler from the start of the test: continuing revives the plane in the same stage
  // and does not load it again.
  EXPECT_EQ(&popups, PopUpHandler::Instance());
}

TEST_F(PopUpsTest, BuyingWithExactlyEnoughStarsLeavesNoneAndTheUseButtonReady) {
  struct Case {
    const char* weapon;
    int* count;
    int price;
    int upgradeSoundsAfterUse;  // the laser alone plays it again when started
  } cases[] = {{"Tesla", &Zorvik::teslaWeaponNumber, 400, 1},
               {"Laser", &Zorvik::laserWeaponNumber, 400, 2},
               {"Blades", &Zorvik::bladesWeaponNumber, 200, 1},
               {"Bomb", &Zorvik::bombWeaponNumber, 600, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.weapon);
    // GoogleTest calls SetUp once per test, so the loop calls it again to keep one weapon's
    // purchase and running effect out of the next case.
    SetUp();
    BuyEveryWeaponInTheShop();
    PopUpHandler& popups = OpenWoods();
    const std::string holder = std::string("PowerUp") + c.weapon + "Holder/AnimationHolder/";
    StartRun();
    // Set before the finger is lifted, because the buttons must already be gray when the screen
    // appears. For the Tesla that is 399 stars against a price of 400.
    Zorvik::stars = c.price - 1;
    LiftFinger();
    ASSERT_TRUE(Shows("SlowTimeScreen"));
    EXPECT_EQ(TextOf(std::string(c.weapon) + "WeaponPriceText"), std::to_string(c.price));
    EXPECT_EQ(ImageColorOf(holder + "ButtonBuy"), popups.GrayButton->color) << "one star short";

    ASSERT_TRUE(Tap(holder + "ButtonBuy"));
    EXPECT_EQ(*c.count, 0);
    EXPECT_EQ(Zorvik::stars, c.price - 1);
    EXPECT_EQ(StateOf("StarsCounterHolder/AnimationHolder"), "StarsCounterGamePlayScale");

    Zorvik::stars = c.price;
    // The stars were changed directly and not by a purchase, so the buttons are told to compare
    // again. Having exactly the price, 400 for the Tesla, is enough for green.
    popups.UpdateStateOfBuyShopButtons();
    EXPECT_EQ(ImageColorOf(holder + "ButtonBuy"), popups.GreenButton->color);
    // Taken before the purchase, so the difference at the end of the case includes its sound: 1
    // for buying a Tesla, 2 for buying a laser and starting it.
    const int upgradeSounds = Played("UpgradePlane");
    ASSERT_TRUE(Tap(holder + "ButtonBuy"));
    EXPECT_EQ(*c.count, 1);
    EXPECT_EQ(Zorvik::stars, 0);
    EXPECT_EQ(TextOf(std::string(c.weapon) + "NumberText"), "1");
    EXPECT_EQ(TextOf("StarsNumberTextInSlowScreen"), "0");
    EXPECT_EQ(ImageColorOf(holder + "ButtonBuy"), popups.GrayButton->color);
    EXPECT_EQ(ImageColorOf(holder + "ButtonUse"), popups.buttonUseActiveColor);
    EXPECT_FLOAT_EQ(Time::timeScale, 0.1f) << "buying keeps slow time";

    ASSERT_TRUE(Tap(holder + "ButtonUse"));
    EXPECT_EQ(*c.count, 0);
    // Using the weapon has closed the slow-time screen, so the colour is read through
    // ImageColorOf, which does not need the object to be active as Ui does.
    EXPECT_EQ(ImageColorOf(holder + "ButtonUse"), (Color{1, 1, 1, 1})) << "the last one used";
    EXPECT_FLOAT_EQ(Time::timeScale, 1);
    EXPECT_EQ(PopUpHandler::popupType, PopupType::Playing);
    EXPECT_FALSE(Shows("SlowTimeScreen"));
    EXPECT_TRUE(PlaneManager::Instance()->activeWeapon) << "the weapon runs";
    EXPECT_EQ(Played("UpgradePlane") - upgradeSounds, c.upgradeSoundsAfterUse);
  }
}

TEST_F(PopUpsTest, UsingAWeaponWithNoneLeftPulsesItsHolderAndChangesNothing) {
  BuyEveryWeaponInTheShop();
  OpenWoods();
  StartRun();
  LiftFinger();
  // The button is on screen even with no bomb held, so the tap itself succeeds. What shows the
  // refusal is the pulse, the slow time still running and no active weapon.
  ASSERT_TRUE(Tap("PowerUpBombHolder/AnimationHolder/ButtonUse"));
  EXPECT_EQ(StateOf("PowerUpBombHolder/AnimationHolder"), "BuyButtonGamePlayScale");
  EXPECT_FLOAT_EQ(Time::timeScale, 0.1f);
  EXPECT_FALSE(PlaneManager::Instance()->activeWeapon);
}

TEST_F(PopUpsTest, AWeaponNotBoughtInTheShopIsHiddenAndNoneBoughtHidesTheStars) {
  MenuManager::defaultBladesLvl = 2;
  OpenWoods();
  StartRun();
  LiftFinger();
  EXPECT_TRUE(Shows("PowerUpBladesHolder"));
  EXPECT_FALSE(Shows("PowerUpTeslaHolder"));
  EXPECT_TRUE(Shows("StarsCounterHolder"));

  // A second launch, now with no weapon level set: the slow-time screen still opens, but without
  // its stars counter.
  SetUp();
  OpenWoods();
  StartRun();
  LiftFinger();
  EXPECT_TRUE(Shows("SlowTimeScreen"));
  EXPECT_FALSE(Shows("StarsCounterHolder"));
}

TEST_F(PopUpsTest, TheContinuePriceGrowsWithTheStageAndTheTerrainPassed) {
  struct Case {
    int stage, terrains, price;
  } cases[] = {{1, 0, 50}, {1, 3, 83}, {4, 6, 902}, {7, 40, 5850}};
  PopUpHandler& popups = OpenWoods();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.price);
    // The price follows these two statics at the moment of the call, so one opened stage serves
    // every case without a new launch. On stage 1, three terrains raise it from 50 to 83.
    LevelGenerator::currentStage = c.stage;
    LevelGenerator::terrainsPassed = c.terrains;
    EXPECT_EQ(popups.CalculateStarsForKeepPlaying(), c.price);
    popups.ShowKeepPlayingScreen();
    EXPECT_EQ(TextOf("StarsNumberTextKeepPlaying"), std::to_string(c.price));
  }
}

TEST_F(PopUpsTest, AScoreEqualToTheBestCountsAsANewBest) {
  struct Case {
    int best, score;
    bool newBest;
  } cases[] = {{500, 500, true}, {499, 500, true}, {501, 500, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.best << " vs " << c.score);
    SetUp();
    OpenWoods();
    StartRun();
    Zorvik::highScore = c.best;
    Zorvik::score = c.score;
    Zorvik::numberOfKills = 1;  // the continue was used
    Die();
    ASSERT_EQ(PopUpHandler::popupType, PopupType::GameOver);
    EXPECT_EQ(TextOf("GameOverScoreText"), "500");
    // A score of 500 against a best of 500 shows the stamp although the stored number does not
    // change; against 501 there is no stamp and 501 is kept.
    EXPECT_EQ(Shows("HighScoreStamp"), c.newBest);
    // The holder is on screen with or without a new best, so its animation can be read in each
    // case; only whether it plays differs.
    auto* stamp = Ui("HighScoreHolder/AnimationHolder")->GetComponent<engine::Animation>();
    EXPECT_EQ(stamp->IsPlaying(), c.newBest);
    EXPECT_EQ(Zorvik::highScore, std::max(c.best, c.score));
    auto record = PlaneRecords::ReadUzengije();
    ASSERT_TRUE(record);
    EXPECT_EQ(record->highScore, std::max(c.best, c.score));
  }
}

TEST_F(PopUpsTest, BuyingDuringPlaySavesNothingAndGameOverSavesEverything) {
  MenuManager::defaultStarsNumber = 1000;
  MenuManager::defaultTeslaLvl = 1;
  OpenWoods();  // a first launch: the records are written with a new player's values
  StartRun();
  LiftFinger();
  ASSERT_TRUE(Tap("PowerUpTeslaHolder/AnimationHolder/ButtonBuy"));
  ASSERT_EQ(Zorvik::teslaWeaponNumber, 1);
  // The record still holds the values written at launch, 1000 stars and no Tesla, while the plane
  // in memory already has one.
  auto before = PlaneRecords::ReadUzengije();
  ASSERT_TRUE(before);
  EXPECT_EQ(before->stars, 1000);
  EXPECT_EQ(before->teslaWeaponNumber, 0);

  Zorvik::score = 321;
  Zorvik::numberOfKills = 1;
  Die();
  ASSERT_EQ(PopUpHandler::popupType, PopupType::GameOver);
  auto after = PlaneRecords::ReadUzengije();
  ASSERT_TRUE(after);
  // The 1000 stars less 400 for the Tesla leave 600, the score of 321 becomes the high score, and
  // the 1 is the Tesla bought but not used.
  EXPECT_EQ(*after, (PlaneRecords::Uzengije{600, 321, 0, 1, 0, 0}));
}

TEST_F(PopUpsTest, TheBackKeyActsOnEveryScreen) {
  // Each case reaches its screen the way a player does.
  struct Case {
    const char* what;
    std::function<void()> reach;
    PopupType before, after;
    const char* showsAfter;
    float scaleAfter;
  } cases[] = {
      {"playing: pause", [] {}, PopupType::Playing, PopupType::Pause, "PausePopUp", 0},
      {"slow time after the pause: pause again", [] { Back(); Back(); }, PopupType::SlowTime, PopupType::Pause, "PausePopUp", 0},
      {"pause: back to slow time", [] { Back(); }, PopupType::Pause, PopupType::SlowTime, "SlowTimeScreen", 0.1f},
      {"keep playing: game over", [] { Die(); }, PopupType::KeepPlaying, PopupType::GameOver, "GameOverPopUp", 1},
      {"game over: to the main menu", [] { Zorvik::numberOfKills = 1; Die(); }, PopupType::GameOver, PopupType::GameOver, "GameOverPopUp", 1},
      {"confirmation: closed, pause stays", [] { Back(); Tap("MainMenuButton"); }, PopupType::ConfirmationMessage, PopupType::Pause, "PausePopUp", 0},
      {"no video: closed, keep playing stays",
       [] { Die(); Tap("WatchVideoButton"); Step(2); }, PopupType::NoVideo, PopupType::KeepPlaying, "KeepPlayingPopUp", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    // Set after SetUp, which starts from empty settings, and before the stage opens. Without an
    // available video the last case gets the no-video message instead of a continue.
    engine::Settings::SetInt(AdsConfig::kVideoAvailableKey, 0);
    OpenWoods();
    StartRun();
    // From play, one press of the back key gives pause and a second gives slow time, not normal
    // play, which is why the slow-time case presses it twice.
    c.reach();
    // Confirms the starting screen first, so a case that never reached it is not mistaken for a
    // wrong answer to the key.
    ASSERT_EQ(PopUpHandler::popupType, c.before);
    Back();
    EXPECT_EQ(PopUpHandler::popupType, c.after);
    EXPECT_TRUE(Shows(c.showsAfter));
    EXPECT_FLOAT_EQ(Time::timeScale, c.scaleAfter);
    // Real seconds, because some cases end in pause with a time scale of 0, and StepSeconds
    // divides by the scale.
    StepRealSeconds(0.3f);
    EXPECT_FALSE(Shows("Box")) << "no message is left up";
  }
}

TEST_F(PopUpsTest, TheBackKeyOnTheGameOverScreenShowsAnAdThenTriesTheMainMenuAndStays) {
  OpenWoods();
  StartRun();
  Zorvik::numberOfKills = 1;
  Die();
  // A build without the menu scene: the stages alone.
  std::vector<std::string> stagesOnly;
  // The first scenes of the build list, up to kLastStageScene, are the stages, so copying their
  // names leaves the main menu out.
  for (int i = 0; i <= LevelGenerator::kLastStageScene; ++i) stagesOnly.push_back(engine::Scenes::NameOf(i));
  engine::Scenes::SetBuildList(stagesOnly);
  engine::Log::StartCapture();
  ExpectWarning("no scene \"MainScene\" in the build list");
  Back();
  StepSeconds(2.1f);
  // An outcome other than None shows that the ad layer was asked for the interstitial and
  // answered, whatever the answer was.
  EXPECT_NE(TitleGUI::Instance()->LastResult(TitleGUI::kInterstitial).outcome, AdOutcome::None);
  EXPECT_TRUE(engine::Log::Contains("no scene \"MainScene\" in this build; staying in the stage"));
  EXPECT_EQ(engine::Scenes::ActiveName(), "Woods");
  // Just after the key the type is still GameOver, as the case in the test above expects. It
  // changes during the wait and stays changed when the menu cannot be loaded, while the buttons of
  // the game-over screen remain usable.
  EXPECT_EQ(PopUpHandler::popupType, PopupType::ConfirmationMessage);
  StepRealSeconds(1);
  EXPECT_TRUE(Tap("GameOverPopUp/AnimationHolder/RestartButton")) << "the curtain opened again";
}

TEST_F(PopUpsTest, AContinueByVideoNeedsAWatchedVideoElseTheNoVideoMessageOpens) {
  struct Case {
    bool videoAvailable;
    PopupType popupType;
    bool planeBack;
  } cases[] = {{true, PopupType::Playing, true}, {false, PopupType::NoVideo, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.videoAvailable);
    SetUp();
    engine::Settings::SetInt(AdsConfig::kVideoAvailableKey, c.videoAvailable ? 1 : 0);
    OpenWoods();
    StartRun();
    Die();
    StepRealSeconds(0.6f);  // the video is fetched while the screen is up
    EXPECT_EQ(Shows("KeepPlayingPopUp/AnimationHolder/PopUpHolder/AnimationHolder/Or"), c.videoAvailable);
    ASSERT_TRUE(Tap("WatchVideoButton"));
    Step(2);  // the ad layer reports on the frames after
    EXPECT_EQ(PopUpHandler::popupType, c.popupType);
    // Dying leaves the health below its starting value, so equality here means the plane was
    // revived.
    EXPECT_EQ(Zorvik::health == Zorvik::healthStart, c.planeBack);
    EXPECT_EQ(Shows("PopUpHolderNoVideo/AnimationHolder/Box"), !c.videoAvailable);
    // Only the case without a video goes on: the OK button must close the message and return to
    // the keep-playing screen beneath it.
    if (c.videoAvailable) continue;
    ASSERT_TRUE(Tap("OkButton"));
    StepRealSeconds(0.3f);
    EXPECT_EQ(PopUpHandler::popupType, PopupType::KeepPlaying);
    EXPECT_FALSE(Shows("PopUpHolderNoVideo/AnimationHolder/Box"));
    EXPECT_TRUE(Shows("KeepPlayingPopUp"));
  }
}

TEST_F(PopUpsTest, SendingTheAppAwayPausesOnlyALivePlaneWithoutTheQuitFlag) {
  struct Case {
    const char* what;
    bool dead, progressQuit, pauses;
  } cases[] = {{"playing", false, false, true}, {"after death", true, false, false},
               {"quit flag set", false, true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    PopUpHandler& popups = OpenWoods();
    StartRun();
    if (c.dead) Die();
    // Called in each case, with false in the first two, so the flag has a known value when the app
    // is sent away.
    popups.ProgresQuitChange(c.progressQuit);
    World::SendAppPause(true);
    Step();
    EXPECT_EQ(Shows("PausePopUp"), c.pauses);
    // Compared with Pause alone, because the cases that do not pause differ in their state: the
    // dead plane is at KeepPlaying.
    EXPECT_EQ(PopUpHandler::popupType == PopupType::Pause, c.pauses);
  }
}

TEST_F(PopUpsTest, ARestartWithAnUnwritableStoreGoesOnAndTheNextGoodFlushWritesEverything) {
  namespace fs = std::filesystem;
  // The process id keeps test programs running at the same time out of each other's directory.
  const fs::path dir = fs::path(testing::TempDir()) / ("zorvik_popups_store_" + std::to_string(::getpid()));
  fs::remove_all(dir);
  // A directory standing where the file should go makes opening it fail for every user, which
  // removed write permission would not do for root.
  fs::create_directories(dir / "settings.json.tmp");  // the store's new file cannot be made
  // Replaces the memory-only store, so that saving really goes to disk in this test.
  engine::Settings::Open(dir.string());
  engine::Log::StartCapture();
  ExpectWarning("could not write settings file");
  MenuManager::defaultTeslaLvl = 1;
  MenuManager::defaultTeslaWeaponNumber = 1;

  OpenWoods();
  StartRun();
  Zorvik::stars = 123;
  Zorvik::numberOfKills = 1;
  Die();
  ASSERT_EQ(PopUpHandler::popupType, PopupType::GameOver);
  EXPECT_TRUE(engine::Log::Contains("could not write settings file"));

  ASSERT_TRUE(Tap("GameOverPopUp/AnimationHolder/RestartButton"));
  StepRealSeconds(2.1f);
  // One entry for the first opening and one for the restart.
  EXPECT_EQ(engine::Scenes::History().size(), 2u) << "Woods loaded again";
  EXPECT_FALSE(PopUpHandler::gameStarted);
  EXPECT_TRUE(LevelGenerator::checkpoint);
  EXPECT_EQ(Zorvik::score, 0);
  EXPECT_EQ(Zorvik::numberOfKills, 0);
  EXPECT_EQ(Zorvik::stars, 123) << "the records in memory survive the failed write";

  // Before the start tap the slow-time screen is the weapon shop: buy buttons only.
  EXPECT_TRUE(Shows("SlowTimeScreen"));
  EXPECT_TRUE(Shows("PowerUpTeslaHolder/AnimationHolder/ButtonBuy"));
  // Ui returns only active objects, so the hidden use button is reached through the parent of the
  // visible buy button.
  engine::SceneObject* use = Ui("PowerUpTeslaHolder/AnimationHolder/ButtonBuy")->Parent()->FindChild("ButtonUse");
  EXPECT_FALSE(use->ActiveSelf());
  Tap("StartCircleHolder");
  // The two waits fall on either side of the half second: 0.4 is too early, and 0.4 + 0.2 = 0.6 is
  // past it.
  StepSeconds(0.4f);
  EXPECT_FALSE(use->ActiveSelf()) << "the use buttons wait half a second after the start tap";
  StepSeconds(0.2f);
  EXPECT_TRUE(use->ActiveSelf());

  // With the obstacle gone, the save at the next game over can succeed.
  fs::remove_all(dir / "settings.json.tmp");
  // The restart put this back to 0, so it is set again to make the death end the run and save.
  Zorvik::numberOfKills = 1;
  Die();
  // Read straight from disk and not through the settings, whose copy in memory would hide a write
  // that did not happen.
  std::ifstream file(dir / "settings.json");
  nlohmann::json saved = nlohmann::json::parse(file);
  // The record is stored as an encoded string inside the JSON, so it is decoded before its fields
  // are compared.
  auto record = PlaneRecords::DecodeUzengije(saved.at("Uzengije").get<std::string>());
  ASSERT_TRUE(record);
  EXPECT_EQ(record->stars, 123);
  EXPECT_TRUE(saved.contains("Sarma")) << "everything held back is written";
  fs::remove_all(dir);
}

}  // namespace

TEST_F(PopUpsTest, PausedFromTheStartScreenAndResumedTheRunStartsInNormalTime) {
  PlayButton::ResetRun(1);  // a new run from the menu: the start screen waits for the tap
  OpenWoods();
  StepRealSeconds(1);  // the start screen is up; no tap yet
  Back();  // closes the message the start screen counts as, which leaves the pause state
  ASSERT_EQ(PopUpHandler::popupType, PopupType::Pause);
  // During a run, leaving pause this way would give slow time at a scale of 0.1; before the start
  // tap it must give normal play.
  Back();
  EXPECT_EQ(engine::Time::timeScale, 1) << "no run to drop into slow time";
  EXPECT_EQ(PopUpHandler::popupType, PopupType::Playing);

  // The start tap then begins the run in normal time, its half second without slow time real.
  Tap("StartCircleHolder");
  EXPECT_TRUE(PlaneManager::Instance()->gameActive);
  EXPECT_EQ(engine::Time::timeScale, 1);
  // At normal speed this covers the half second. At a scale of 0.1, 0.6 real seconds would be only
  // 0.06 of game time, so a wrong scale would show in the next check.
  StepRealSeconds(0.6f);
  EXPECT_EQ(PlaneManager::Instance()->dontSlowTime, SlowTimeBlock::None);
}
