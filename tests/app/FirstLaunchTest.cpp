#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "tests/app/AppFixture.h"

// The recorded first launch that the tutorial's benchmark notes also use: a whole game path, from
// the splash through the tutorial and the comic to the menu, as the player sees it.
TEST(FirstLaunchTest, TheRecordedFirstLaunchPlaysTheTutorialIntoTheComicAndTheMenu) {
  std::filesystem::remove(Program::Scratch() + "/settings.json");
  const std::string script = std::string(ZORVIK_CONTENT_DIR) + "/../bench/tools/first_launch_tutorial.txt";
  Program r = Program::Zorvik("--headless --seconds 130 --input '" + script + "' --report -");
  ASSERT_EQ(r.code, 0) << r.err;
  const nlohmann::json report = nlohmann::json::parse(r.out);
  EXPECT_EQ(report["scenes"], nlohmann::json({"SplashScene", "TutorialLevel", "ComicScene", "MainScene"}));
  const nlohmann::json settings = nlohmann::json::parse(Program::Slurp(Program::Scratch() + "/settings.json"));
  EXPECT_EQ(settings.value("TutorialCompleted", 0), 1);
  EXPECT_EQ(report["figures"]["deaths"], 0) << "the tutorial's deaths are its own";
}
