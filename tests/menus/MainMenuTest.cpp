/*
 * Plays the main menu scene as a player would, with taps, the back key and stepped time, and
 * checks what is shown, heard and stored. Values in Settings and the plane records are written
 * before MainScene opens, because the scene picks them up at that moment. From then on the tests
 * follow the static state of MenuManager, SoundManager and PlaneManager. A second SetUp inside a
 * test stands for a new launch.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

#include "engine/Settings.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Image.h"
#include "game/audio_text/SoundManager.h"
#include "game/menus/AdService.h"
#include "game/menus/TitleGUI.h"
#include "game/player/PlaneManager.h"
#include "game/player/PlaneRecords.h"
#include "tests/menus/MenusFixture.h"

using engine::Settings;

namespace {
// The event list keeps growing during a test, so callers compare counts taken before and after a
// tap instead of expecting a fixed total.
int Plays(const std::string& clip) {
  int n = 0;
  for (const auto& e : engine::AudioSource::Events()) n += e.kind == engine::AudioSource::Event::Played && e.clip == clip;
  return n;
}
// Reads the component's own switch, whether or not its screen is showing. The path must lead to an
// object with an Image, since neither pointer is checked.
bool Enabled(const char* image) {
  auto* i = MenusTest::Find(image)->GetComponent<engine::Image>();
  return i->Enabled();
}
}  // namespace

TEST_F(MenusTest, TheBestScoreShowsTheStoredFieldAndHidesWhenNotPositive) {
  struct Case {
    int stored;
    bool shown;
  } cases[] = {{1234, true}, {0, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    // Each case needs its own launch, and the record has to be written before the scene opens.
    SetUp();
    PlaneRecords::Uzengije u;
    u.highScore = c.stored;
    PlaneRecords::WriteBoth({}, u);
    Open("MainScene");
    EXPECT_EQ(Shows("BestScore"), c.shown);
    if (c.shown) {
      EXPECT_EQ(TextOf("BestScoreText"), "1234");
    }
  }
}

TEST_F(MenusTest, TheBackKeyShowsAnAdOnTheMainMenuLeavesOtherScreensAndClosesOnlyTheExplanation) {
  // The value 2 means the shop's first-visit explanation is over, so no sensei box gets in the way
  // of the taps below.
  Settings::SetInt("TutorialCompleted", 2);
  Open("MainScene");
  // popupType follows the depth of the interface here: 1 on the main menu, 2 on a screen opened
  // from it, 3 with an upgrade explanation on top.
  ASSERT_EQ(MenuManager::popupType, 1);
  Back();
  StepSeconds(0.5f);
  EXPECT_NE(TitleGUI::Instance()->LastResult(TitleGUI::kInterstitial).outcome, AdOutcome::None);
  EXPECT_EQ(CurrentScreen(), "MainMenu");

  for (const char* button : {"ButtonShop", "ButtonSettings", "ButtonFreeCoins"}) {
    SCOPED_TRACE(button);
    StepSeconds(0.5f);
    ASSERT_TRUE(Tap(button));
    EXPECT_EQ(MenuManager::popupType, 2);
    EXPECT_NE(CurrentScreen(), "MainMenu");
    Back();
    EXPECT_EQ(CurrentScreen(), "MainMenu");
    EXPECT_EQ(MenuManager::popupType, 1);
  }

  ASSERT_TRUE(Tap("ButtonShop"));
  // Armor has not been explained yet, so this first tap opens the explanation instead of buying.
  // Back then goes from 3 to 2 and leaves the shop open.
  ASSERT_TRUE(Tap("UpgradeArmorButton"));
  ASSERT_EQ(MenuManager::popupType, 3);
  Back();
  EXPECT_EQ(MenuManager::popupType, 2);
  EXPECT_EQ(CurrentScreen(), "ShopMenu") << "only the explanation closed";
}

TEST_F(MenusTest, TheFirstShopVisitAfterTheTutorialGetsTheSenseiOnce) {
  Open("MainScene");
  ASSERT_EQ(Settings::GetInt("TutorialCompleted"), 1) << "stored when the menu first opens";
  ASSERT_TRUE(Tap("ButtonShop"));
  EXPECT_EQ(Settings::GetInt("TutorialCompleted"), 2);
  // The box comes up between 0.4 and 0.6 seconds after the tap; the two checks bracket that delay.
  StepSeconds(0.4f);
  EXPECT_FALSE(Shows("BossHealthArmorScoreHolder/AnimationHolder"));
  StepSeconds(0.2f);
  ASSERT_TRUE(Shows("BossHealthArmorScoreHolder/AnimationHolder"));
  EXPECT_TRUE(Shows("BossHealthArmorScoreHolder/AnimationHolder/BlackBackground"));
  EXPECT_EQ(TextOf("BossNameText"), "Zoduri-Sensei");
  // Three frames a letter make 81 * 3 = 243 frames, about 4.05 seconds, so 4.5 leaves a small
  // margin.
  StepSeconds(4.5f);  // 81 letters, each waiting 0.035 s (three frames at 60 a second)
  EXPECT_EQ(TextOf("BossMessageText"),
            "This is the hangar, here you can spend your precious stars to upgrade your plane.");
  StepSeconds(3);
  EXPECT_FALSE(Shows("BossHealthArmorScoreHolder/AnimationHolder")) << "the box leaves by itself";

  Back();
  ASSERT_TRUE(Tap("ButtonShop"));
  // One second is well past the 0.6 by which the box had appeared on the first visit.
  StepSeconds(1);
  EXPECT_FALSE(Shows("BossHealthArmorScoreHolder/AnimationHolder")) << "later visits get no explanation";
}

TEST_F(MenusTest, ControlAndSoundSwitchesAreKeptAcrossLaunches) {
  // The process id keeps parallel runs apart, and the removal below clears anything an earlier run
  // left under the same name.
  const std::string dir = testing::TempDir() + "zorvik-menus-switches-" + std::to_string(getpid());
  std::filesystem::remove_all(dir);
  Settings::Open(dir);
  Settings::SetInt("TutorialCompleted", 2);
  Open("MainScene");
  ASSERT_TRUE(Tap("ButtonSettings"));
  auto* finger = Find("ButtonFingerControl")->GetComponent<engine::Image>();
  auto* parallel = Find("ButtonParallelControl")->GetComponent<engine::Image>();
  // Full alpha marks the chosen control and half alpha the other one.
  EXPECT_EQ(finger->color.a, 1);
  EXPECT_EQ(parallel->color.a, 0.5f);
  // This image is the "off" mark: it is enabled while sound is off.
  EXPECT_FALSE(Enabled("SoundOnOff"));

  ASSERT_TRUE(Tap("ButtonParallelControl"));
  EXPECT_EQ(PlaneManager::controlType, 2);
  EXPECT_EQ(parallel->color.a, 1);
  EXPECT_EQ(finger->color.a, 0.5f);
  int clicks = Plays("ButtonClick");
  ASSERT_TRUE(Tap("ButtonSound"));
  EXPECT_EQ(SoundManager::soundOn, 0);
  EXPECT_TRUE(Enabled("SoundOnOff"));
  EXPECT_EQ(Plays("ButtonClick"), clicks) << "switching sound off plays no click";
  ASSERT_TRUE(Tap("ButtonMusic"));
  EXPECT_EQ(SoundManager::musicOn, 0);

  // A new launch of the app with the same store on disk.
  SetUp();
  Settings::Open(dir);
  // The static is back at its default, so the 2 expected after opening the scene can only come
  // from the store on disk.
  ASSERT_EQ(PlaneManager::controlType, 1);
  Open("MainScene");
  EXPECT_EQ(PlaneManager::controlType, 2);
  EXPECT_EQ(SoundManager::soundOn, 0);
  EXPECT_EQ(SoundManager::musicOn, 0);
  EXPECT_TRUE(Enabled("SoundOnOff"));
  EXPECT_TRUE(Enabled("MusicOnOff"));
  ASSERT_TRUE(Tap("ButtonSettings"));
  clicks = Plays("ButtonClick");
  ASSERT_TRUE(Tap("ButtonSound"));
  EXPECT_EQ(SoundManager::soundOn, 1);
  EXPECT_EQ(Plays("ButtonClick"), clicks + 1) << "switching sound on plays the click";
  EXPECT_FALSE(Enabled("SoundOnOff"));
  std::filesystem::remove_all(dir);
}

TEST_F(MenusTest, TheLogoMutesEffectsWhileItGlowsAndNeverUndoesTheSoundSwitch) {
  Settings::SetInt("TutorialCompleted", 2);
  Open("MainScene");
  StepSeconds(1);  // the logo glows: effects muted
  EXPECT_EQ(SoundManager::soundOn, 0);
  StepSeconds(0.5f);  // the doors open: effects back
  EXPECT_EQ(SoundManager::soundOn, 1);

  ASSERT_TRUE(Tap("ButtonSettings"));
  ASSERT_TRUE(Tap("ButtonSound"));
  ASSERT_EQ(SoundManager::soundOn, 0);
  Back();  // the main menu again, and the logo arrives again
  // Two seconds cover both the muting and the moment at 1.5 seconds when effects came back above,
  // so a restore that ignored the switch would show here.
  StepSeconds(2);
  EXPECT_EQ(SoundManager::soundOn, 0) << "the player switched sound off";
}
