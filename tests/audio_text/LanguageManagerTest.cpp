/*
 * Checks how the language manager turns a stored suffix into a text file, fills two static texts
 * from it and logs the outcome. The suffix and texts are static, so tests can read them without
 * the object and can refresh them with no manager in the world. Tests that need odd files switch
 * the content root first, then store a suffix or set it directly, and only then trigger the load.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/ComponentTypes.h"
#include "engine/SceneObject.h"
#include "game/audio_text/LanguageManager.h"
#include "tests/audio_text/AudioTextFixture.h"

using namespace engine;

namespace {

class LanguageManagerTest : public AudioTextTest {
 protected:
  static SceneObject* MakeManager() { return World::Instantiate("LanguageManager"); }
  static void UseTestTexts() {
    Content::SetRoot(std::string(ZORVIK_TEST_DATA) + "/audio_text");
    RegisterGameComponents();
  }
  // Callers check the texts without stepping a frame, so loading happens while the component is
  // added. The content root and stored suffix must therefore be set beforehand.
  static void MakeBareManager() {  // the test content has no templates
    World::CreateObject("Holder")->AddComponent<LanguageManager>();
  }
};

TEST_F(LanguageManagerTest, DefaultLanguageLoadsTheEnglishFile) {
  SceneObject* o = MakeManager();
  EXPECT_EQ(o->name, "LanguageManager");
  EXPECT_TRUE(o->Persistent());
  EXPECT_EQ(LanguageManager::chosenLanguage, "_en");
  EXPECT_EQ(LanguageManager::AppName, "Zorvik");
  EXPECT_EQ(LanguageManager::FacebookInviteMsg, "Zorvik") << "both texts come from the first element";
  EXPECT_TRUE(Log::Contains("Ukupno ima 2 xml elemenata"));
  EXPECT_TRUE(Log::Contains("Chosen Languafe iz Language Mangaer: _en"));
  EXPECT_FALSE(Log::Contains("warning"));
}

TEST_F(LanguageManagerTest, StoredSuffixPicksTheFileAndTheFirstElementFillsBothTexts) {
  UseTestTexts();
  Settings::SetString("choosenLanguage", "_three");
  MakeBareManager();
  EXPECT_EQ(LanguageManager::chosenLanguage, "_three");
  EXPECT_EQ(LanguageManager::AppName, "Zorvik Deluxe");
  EXPECT_EQ(LanguageManager::FacebookInviteMsg, "Zorvik Deluxe");
  const auto& lines = Log::Captured();
  // Exactly two lines also proves that a good file logs no warning.
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], "Ukupno ima 3 xml elemenata");
  EXPECT_EQ(lines[1], "Chosen Languafe iz Language Mangaer: _three");
}

TEST_F(LanguageManagerTest, AMissingOrBrokenFileKeepsTheTextsAndNamesTheFile) {
  UseTestTexts();
  struct Case {
    const char* suffix;
    const char* why;
  } cases[] = {
      {"_zz", "not found"},
      {"_broken", "is not valid XML"},
      {"_blank", "is not valid XML"},
      {"_tworoots", "holds 2 top-level elements"},
      {"_empty", "has no text elements"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.suffix);
    // Restarts the capture for each case, because one warning is expected per file and earlier
    // ones would add to the count.
    Log::StartCapture();
    // Marker texts that no file supplies, so a partial overwrite by a failed load would show.
    LanguageManager::AppName = "Kept name";
    LanguageManager::FacebookInviteMsg = "Kept message";
    LanguageManager::chosenLanguage = c.suffix;
    LanguageManager::RefreshTexts();
    EXPECT_EQ(LanguageManager::AppName, "Kept name");
    EXPECT_EQ(LanguageManager::FacebookInviteMsg, "Kept message");
    int warnings = 0;
    // Searching backwards from position 0 can match only at the start, so this counts lines that
    // begin with the prefix.
    for (const auto& l : Log::Captured()) warnings += l.rfind("warning: ", 0) == 0;
    EXPECT_EQ(warnings, 1);
    EXPECT_TRUE(Log::Contains("\"xmls/inGameText/Language" + std::string(c.suffix) + "\" " + c.why));
  }
}

TEST_F(LanguageManagerTest, ALaterCopyLeavesTheFirstManagerAlone) {
  SceneObject* first = MakeManager();
  // A frame passes so the first manager is established before the copy appears; the second step
  // lets the copy go before counting.
  World::Step(1.0f / 60);
  MakeManager();
  World::Step(1.0f / 60);
  std::vector<LanguageManager*> managers;
  World::FindObjectsOf(managers);
  ASSERT_EQ(managers.size(), 1u);
  EXPECT_EQ(managers[0]->Object(), first);
}

}  // namespace
