/*
 * Checks the settings store against real files: what a flush writes, what a reopen reads back, and
 * what happens to damaged files and failed writes. Each test works in a folder of its own; opening
 * the store on that folder again stands for the next launch, since it drops what is in memory and
 * reads the disk. Warnings are checked through Log, whose capture is restarted just before the
 * call under test so that only that call's messages are counted.
 */
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <vector>

#include "engine/Clock.h"
#include "tests/engine/EngineFixture.h"

using namespace engine;
namespace fs = std::filesystem;

class SettingsTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The process id and the test's name keep test programs running side by side out of each
    // other's folders. The folder is removed but not created, so the first flush has to make it.
    dir = fs::temp_directory_path() / ("zorvik-settings-" + std::to_string(::getpid()) + "-" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
  }
  void TearDown() override {
    std::error_code ec;
    // The read-only case can leave a folder whose entries may not be deleted, so the owner's
    // rights come back before the removal. The error code keeps a folder that does not exist from
    // throwing here.
    fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(dir);
    Settings::UseMemoryOnly();
    EngineTest::TearDown();
  }
  std::string File() const { return (dir / "settings.json").string(); }
  // Matches only the start of the name, so whatever follows the prefix is left open. The folder
  // must exist, or the iterator throws.
  std::vector<fs::path> Copies() const {
    std::vector<fs::path> out;
    for (auto& e : fs::directory_iterator(dir))
      if (e.path().filename().string().rfind("settings.json.corrupt-", 0) == 0) out.push_back(e.path());
    return out;
  }
  static std::string Slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  fs::path dir;
};

TEST_F(SettingsTest, ValuesSurviveAFlushAndAReopen) {
  Settings::Open(dir.string());
  Settings::SetInt("MaxStage", 4);
  Settings::SetString("VremeQuit", "12/23/2026 06:00:00");
  Settings::SetInt("Gone", 1);
  Settings::DeleteKey("Gone");
  EXPECT_TRUE(Settings::Flush());
  // A finished flush leaves no temporary file behind.
  EXPECT_FALSE(fs::exists(File() + ".tmp"));

  Settings::Open(dir.string());
  EXPECT_EQ(Settings::GetInt("MaxStage"), 4);
  EXPECT_EQ(Settings::GetString("VremeQuit"), "12/23/2026 06:00:00");
  EXPECT_FALSE(Settings::HasKey("Gone"));
  EXPECT_EQ(Settings::GetInt("Missing", -1), -1);
  EXPECT_EQ(Settings::GetInt("VremeQuit", -2), -2);  // a string is not an integer
}

TEST_F(SettingsTest, UnflushedChangesAreNotOnDisk) {
  Settings::Open(dir.string());
  Settings::SetInt("Stars", 100);
  // Opening again without a flush throws the change away, because the values are read from disk
  // anew.
  Settings::Open(dir.string());
  EXPECT_FALSE(Settings::HasKey("Stars"));
}

TEST_F(SettingsTest, AFileThatIsNotAJsonObjectIsKeptAsideAndTheStoreStartsEmpty) {
  // A cut-off object, a list at the top, and a number too large for a double. The last one costs
  // the whole file, unlike the 1.5 in the tests below, which costs only its own key.
  const char* bad[] = {"{\"Stars\": 5", "[1, 2]", "{\"Stars\": 1e400}"};
  for (const char* text : bad) {
    fs::remove_all(dir);
    fs::create_directories(dir);
    std::ofstream(File()) << text;
    Log::StartCapture();
    Settings::Open(dir.string());
    EXPECT_FALSE(Settings::HasKey("Stars")) << text;
    // The bad file is moved, not copied: nothing is left under the settings name, and the copy
    // holds the original text.
    EXPECT_FALSE(fs::exists(File())) << text;
    std::vector<fs::path> kept = Copies();
    ASSERT_EQ(kept.size(), 1u) << text;
    EXPECT_EQ(Slurp(kept[0]), text);
    ASSERT_EQ(Log::Captured().size(), 1u) << text;
    EXPECT_NE(Log::Captured()[0].find(File()), std::string::npos);
    EXPECT_NE(Log::Captured()[0].find(kept[0].string()), std::string::npos);
  }
}

TEST_F(SettingsTest, AnUnreadableValueIsSetAsideAndEveryOtherKeyKept) {
  // The numbers would look like real settings if they were simply cut to 32 bits: 99999999999
  // would become 1215752191, -2147483649 would become 2147483647 and 2^63 would become 0. The
  // range has to be checked before the value is narrowed.
  struct Case {
    const char* name;
    const char* value;
  } cases[] = {
      {"a boolean", "true"},
      {"a list", "[1, 2]"},
      {"an object", "{\"a\": 1}"},
      {"a fraction", "1.5"},
      {"null", "null"},
      {"past 32 bits", "99999999999"},
      {"below 32 bits", "-2147483649"},
      {"2^63", "9223372036854775808"},
      {"2^64 - 1, which wraps to -1", "18446744073709551615"},
      {"past 64 bits", "-99999999999999999999"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(dir);
    fs::create_directories(dir);
    // The bad key sorts between good ones.
    std::string text = std::string("{\"Aaa\": 1, \"Sarma\": \"4818#2953\", \"SoundOn\": ") + c.value +
                       ", \"Stars\": 250, \"Zzz\": -7}";
    std::ofstream(File()) << text;
    Log::StartCapture();
    Settings::Open(dir.string());
    EXPECT_EQ(Settings::GetInt("Aaa"), 1);
    EXPECT_EQ(Settings::GetString("Sarma"), "4818#2953");
    EXPECT_EQ(Settings::GetInt("Stars"), 250);
    EXPECT_EQ(Settings::GetInt("Zzz"), -7);
    EXPECT_FALSE(Settings::HasKey("SoundOn"));
    ASSERT_EQ(Log::Captured().size(), 1u);
    EXPECT_NE(Log::Captured()[0].find("\"SoundOn\""), std::string::npos) << Log::Captured()[0];
    std::vector<fs::path> kept = Copies();
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(Slurp(kept[0]), text) << "the whole original file";

    // The file itself now holds the readable keys: the next launch reads it without a word.
    Log::StartCapture();
    Settings::Open(dir.string());
    EXPECT_TRUE(Log::Captured().empty());
    EXPECT_EQ(Settings::GetInt("Stars"), 250);
    EXPECT_EQ(Settings::GetInt("Zzz"), -7);
    // Still the one copy from the first opening; reading the repaired file sets nothing aside.
    EXPECT_EQ(Copies().size(), 1u);
  }
}

// A good key sorting before a bad one: the good one stays (now and in the next launch), the bad
// one alone is set aside and named, and the file as it was is kept beside it once.
TEST_F(SettingsTest, AGoodKeyBeforeABadOneStaysWhileTheBadOneIsSetAside) {
  fs::create_directories(dir);
  const std::string text = "{\"A\": 1, \"Stars\": 1.5}";
  std::ofstream(File()) << text;
  Log::StartCapture();
  Settings::Open(dir.string());
  EXPECT_EQ(Settings::GetInt("A"), 1);
  EXPECT_FALSE(Settings::HasKey("Stars"));
  ASSERT_EQ(Log::Captured().size(), 1u);
  const std::string& warning = Log::Captured()[0];
  EXPECT_NE(warning.find("\"Stars\""), std::string::npos) << warning;
  EXPECT_EQ(warning.find("\"A\""), std::string::npos) << "only the unreadable key is named: " << warning;
  std::vector<fs::path> kept = Copies();
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_EQ(Slurp(kept[0]), text) << "the whole original file";

  Log::StartCapture();
  Settings::Open(dir.string());  // the next launch
  EXPECT_EQ(Settings::GetInt("A"), 1);
  EXPECT_FALSE(Settings::HasKey("Stars"));
  EXPECT_TRUE(Log::Captured().empty());
  EXPECT_EQ(Copies().size(), 1u);
}

TEST_F(SettingsTest, FilesSetAsideInTheSameSecondEachKeepTheirOwnCopy) {
  // The clock stands still, so a copy named by the time alone would overwrite the one before it.
  Clock::Set({2026, 12, 23, 10, 0, 0});
  // The first and third text are not JSON at all, while the second is a good object with one
  // unreadable value, so both ways of setting a file aside have to share the naming without a
  // clash.
  const std::string texts[] = {"first {", "{\"Stars\": true}", "third ["};
  for (const std::string& text : texts) {
    fs::create_directories(dir);
    std::ofstream(File()) << text;
    Log::StartCapture();
    Settings::Open(dir.string());
  }
  Clock::Reset();
  std::set<std::string> kept;
  // Compared by content, not by name: three different texts must come back, whatever the copies
  // are called.
  for (const fs::path& p : Copies()) kept.insert(Slurp(p));
  EXPECT_EQ(kept, std::set<std::string>(std::begin(texts), std::end(texts)));
}

TEST_F(SettingsTest, ADirectoryInTheWayIsNamedWithTheRealReason) {
  // A directory under the temporary name makes the flush fail at its first step, before the
  // settings file is touched.
  fs::create_directories(dir / "settings.json.tmp");
  Settings::Open(dir.string());
  Settings::SetInt("Stars", 1);
  Log::StartCapture();
  EXPECT_FALSE(Settings::Flush());
  ASSERT_EQ(Log::Captured().size(), 1u);
  EXPECT_NE(Log::Captured()[0].find(File() + ".tmp: Is a directory"), std::string::npos) << Log::Captured()[0];

  fs::remove_all(dir);
  // Now the directory has the name of the settings file itself. Opening reports it and leaves it
  // alone; the flush can write its temporary file and fails only when that is to take the
  // directory's place.
  fs::create_directories(dir / "settings.json");
  Log::StartCapture();
  Settings::Open(dir.string());
  ASSERT_EQ(Log::Captured().size(), 1u);
  EXPECT_NE(Log::Captured()[0].find(File() + " is a directory"), std::string::npos) << Log::Captured()[0];
  EXPECT_EQ(Log::Captured()[0].find("JSON"), std::string::npos) << Log::Captured()[0];
  EXPECT_TRUE(fs::is_directory(File())) << "not ours to move";
  Settings::SetInt("Stars", 1);
  Log::StartCapture();
  EXPECT_FALSE(Settings::Flush());
  ASSERT_EQ(Log::Captured().size(), 1u);
  EXPECT_NE(Log::Captured()[0].find("Is a directory"), std::string::npos) << Log::Captured()[0];
  EXPECT_EQ(Log::Captured()[0].find(".tmp: Is a directory"), std::string::npos) << "the tmp file was fine";
}

TEST_F(SettingsTest, AFailedFlushReportsItAndKeepsTheOldFile) {
  struct Case {
    const char* what;
    bool failsForRoot;
    // Plain function pointers are enough, since the lambdas capture nothing and get the folder as
    // an argument.
    void (*block)(const fs::path&);
    void (*unblock)(const fs::path&);
  } cases[] = {
      {"a directory where the new file is written", true,
       [](const fs::path& d) { fs::create_directory(d / "settings.json.tmp"); },
       [](const fs::path& d) { fs::remove(d / "settings.json.tmp"); }},
      {"a read-only folder", false,
       [](const fs::path& d) { fs::permissions(d, fs::perms::owner_read | fs::perms::owner_exec); },
       [](const fs::path& d) { fs::permissions(d, fs::perms::owner_all); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (!c.failsForRoot && ::geteuid() == 0) continue;  // root ignores directory permissions
    fs::remove_all(dir);
    Settings::Open(dir.string());
    Settings::SetInt("Stars", 1);
    ASSERT_TRUE(Settings::Flush());
    c.block(dir);
    Settings::SetInt("Stars", 2);
    Log::StartCapture();
    EXPECT_FALSE(Settings::Flush());
    EXPECT_TRUE(Log::Contains("could not write settings file"));
    std::ifstream old(File());
    std::string oldText((std::istreambuf_iterator<char>(old)), {});
    EXPECT_NE(oldText.find("\"Stars\": 1"), std::string::npos) << "the old file is untouched: " << oldText;
    EXPECT_EQ(Settings::GetInt("Stars"), 2) << "still in memory for the next flush";

    c.unblock(dir);
    // Nothing is set again before this flush, so the 2 that reaches the disk is the value kept in
    // memory through the failure.
    EXPECT_TRUE(Settings::Flush());
    Settings::Open(dir.string());
    EXPECT_EQ(Settings::GetInt("Stars"), 2);
  }
}

TEST_F(SettingsTest, AFlushIntoAPathThatCannotBeADirectoryFailsCleanly) {
  // Works as root too: the data folder's parent is a plain file.
  fs::create_directories(dir);
  // A path below a plain file cannot be created whatever the user's rights are, so no case has to
  // be skipped for root.
  std::ofstream(dir / "file") << "x";
  Settings::Open((dir / "file" / "sub").string());
  Settings::SetInt("Stars", 3);
  Log::StartCapture();
  EXPECT_FALSE(Settings::Flush());
  EXPECT_EQ(Settings::GetInt("Stars"), 3);  // still in memory for the next flush
}

TEST_F(SettingsTest, TheDataFolderComesFromTheEnvironment) {
  ::setenv("ZORVIK_DATA_DIR", "/tmp/zorvik-x", 1);
  EXPECT_EQ(Settings::DefaultDir(), "/tmp/zorvik-x");
  ::unsetenv("ZORVIK_DATA_DIR");
  ::setenv("XDG_DATA_HOME", "/tmp/xdg", 1);
  // XDG_DATA_HOME is shared by many programs, so the program's own folder is added to it, while
  // ZORVIK_DATA_DIR is taken as it stands.
  EXPECT_EQ(Settings::DefaultDir(), "/tmp/xdg/zorvik");
  ::unsetenv("XDG_DATA_HOME");
}
