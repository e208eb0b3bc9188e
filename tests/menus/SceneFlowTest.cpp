#include <gtest/gtest.h>

#include "engine/Log.h"
#include "engine/Settings.h"
#include "game/audio_text/LanguageManager.h"
#include "game/level/LevelGenerator.h"
#include "game/player/PlaneRecords.h"
#include "tests/menus/MenusFixture.h"

using engine::Scenes;
using engine::Settings;

namespace {
// The screen point of an object drawn by the main camera (the comic has no interface camera).
engine::Vector2 OnScreen(const char* path) {
  engine::SceneObject* o = MenusTest::Find(path);
  EXPECT_NE(o, nullptr) << path;
  return o ? engine::Camera::DrawnBy(*o)->WorldToScreenPoint(o->Position()).xy() : engine::Vector2{};
}
}  // namespace

TEST_F(MenusTest, AFreshStoreGoesSplashTutorialComicMenuThenBuysAnUpgradeAndStartsARunAtStageOne) {
  ASSERT_EQ(Scenes::NameOf(0), "SplashScene");
  Open(Scenes::NameOf(0).c_str());
  EXPECT_EQ(Settings::GetInt("appStartedNumber"), 1);
  StepSeconds(2.9f);
  EXPECT_EQ(Scenes::ActiveName(), "SplashScene") << "the bar takes about three seconds";
  StepSeconds(0.2f);
  ASSERT_EQ(Scenes::ActiveName(), "TutorialLevel") << "a first launch plays the tutorial";
  EXPECT_FALSE(Settings::HasKey("TutorialCompleted"));

  // The tutorial's own tests play it through; its end is the comic.
  Open("ComicScene");

  // The first tap only reveals the skip text; a tap on it fades out and loads the menu.
  Tap(engine::Vector2{270, 600});
  ASSERT_TRUE(Shows("Main Camera/SkipText"));
  EXPECT_EQ(Scenes::ActiveName(), "ComicScene");
  Tap(OnScreen("Main Camera/SkipText"));
  StepSeconds(0.9f);
  EXPECT_EQ(Scenes::ActiveName(), "ComicScene");
  StepSeconds(0.2f);
  ASSERT_EQ(Scenes::ActiveName(), "MainScene");

  EXPECT_EQ(Settings::GetInt("TutorialCompleted"), 1);
  EXPECT_TRUE(Settings::HasKey(PlaneRecords::kSarmaKey));
  EXPECT_TRUE(Settings::HasKey(PlaneRecords::kUzengijeKey));
  EXPECT_EQ(CurrentScreen(), "MainMenu");
  EXPECT_FALSE(Shows("ShopMenu")) << "the shop set up while hidden";

  // Stars earned elsewhere; the hangar sells the health row at once (it has no explanation).
  Shop::stars = 500;
  ASSERT_TRUE(Tap("ButtonShop"));
  EXPECT_EQ(CurrentScreen(), "ShopMenu");
  TheShop().SetColorStateShop();
  ASSERT_TRUE(Tap("UpgradeHealthButton"));
  EXPECT_EQ(TheShop().currentStateHealth, 1);
  EXPECT_EQ(PlaneRecords::ReadSarma()->healthLvl, 1) << "saved at once";
  EXPECT_EQ(PlaneRecords::ReadUzengije()->stars, 300);

  Back();  // back to the main menu
  EXPECT_EQ(CurrentScreen(), "MainMenu");
  StepSeconds(5);  // the sensei's box leaves
  ASSERT_TRUE(Tap("ButtonPlay"));  // the checkpoint menu slides in; its first entry is the new run
  StepSeconds(0.4f);
  ASSERT_TRUE(Tap("Checkpoints/Checkpoint1"));
  StepSeconds(2.1f);
  EXPECT_EQ(Scenes::ActiveIndex(), 1);
  EXPECT_EQ(LevelGenerator::currentStage, 1);
  EXPECT_TRUE(LevelGenerator::checkpoint) << "the first stage waits for the start tap";
  EXPECT_EQ(Settings::GetInt("NumOfPlays"), 1);
}

TEST_F(MenusTest, ALaterLaunchCountsTheStartAndOpensTheMenu) {
  Settings::SetInt("TutorialCompleted", 2);
  Settings::SetInt("appStartedNumber", 4);
  Settings::SetString("choosenLanguage", "_en");
  Open("SplashScene");
  EXPECT_EQ(Settings::GetInt("appStartedNumber"), 5);
  StepSeconds(3.1f);
  EXPECT_EQ(Scenes::ActiveName(), "MainScene");

  // The language manager made with the first scene is the one that lives on.
  std::vector<LanguageManager*> managers;
  engine::World::FindObjectsOf(managers);
  ASSERT_EQ(managers.size(), 1u);
  EXPECT_TRUE(managers[0]->Object()->Persistent());
  EXPECT_EQ(LanguageManager::chosenLanguage, "_en");
}

TEST_F(MenusTest, LeftAloneTheComicEndsByItselfInTheMenu) {
  Open("ComicScene");
  StepSeconds(10);
  EXPECT_EQ(Scenes::ActiveName(), "ComicScene");
  StepSeconds(1.2f);
  EXPECT_EQ(Scenes::ActiveName(), "MainScene");
}
