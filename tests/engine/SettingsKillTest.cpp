// The settings store under SIGKILL: a child process rewrites every key and flushes, over and over,
// and is killed at random moments. After each kill the store must open cleanly with every key, all
// from one flush (the old one or a newer one), never going back.
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <string>
#include <thread>

#include "tests/engine/EngineFixture.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {
constexpr int kKeys = 12;
constexpr int kKills = 100;

std::string IntKey(int k) { return "Level" + std::to_string(k); }
std::string TextKey(int k) { return "Note" + std::to_string(k); }

void WriteRound(int round) {
  Settings::SetInt("Round", round);
  for (int k = 0; k < kKeys; ++k) {
    Settings::SetInt(IntKey(k), round * 100 + k);
    // Texts of changing length, so a torn write could not pass for a whole one.
    Settings::SetString(TextKey(k), std::string(size_t(round % 7 + k), 'x') + "#" + std::to_string(round));
  }
}

ino_t Inode(const std::string& file) {
  struct stat st {};
  return ::stat(file.c_str(), &st) == 0 ? st.st_ino : 0;
}

[[noreturn]] void FlushForever(const std::string& dir) {
  Log::Silence();
  Settings::Open(dir);
  for (int round = Settings::GetInt("Round") + 1;; ++round) {
    WriteRound(round);
    if (!Settings::Flush()) ::_exit(3);
  }
}
}  // namespace

using SettingsKillTest = EngineTest;

TEST_F(SettingsKillTest, AKilledWriterLeavesTheOldOrTheNewStoreWithEveryKey) {
  fs::path dir = fs::temp_directory_path() / ("zorvik-settings-kill-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  std::string file = (dir / "settings.json").string();
  Settings::Open(dir.string());
  WriteRound(0);
  ASSERT_TRUE(Settings::Flush());

  unsigned seed = unsigned(std::chrono::steady_clock::now().time_since_epoch().count());
  SCOPED_TRACE("seed " + std::to_string(seed));
  std::mt19937 random(seed);
  std::uniform_int_distribution<int> delayMicros(0, 4000);
  int last = 0;
  for (int kill = 0; kill < kKills; ++kill) {
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) FlushForever(dir.string());
    // Every tenth writer is first seen to finish a flush (a new file renamed in), so that the store
    // moves on even on a loaded machine; the others die wherever the moment falls.
    if (kill % 10 == 9) {
      ino_t before = Inode(file);
      for (int waited = 0; Inode(file) == before && waited < 5000; ++waited)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    std::this_thread::sleep_for(std::chrono::microseconds(delayMicros(random)));
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself, status " << status;

    Log::StartCapture();
    Settings::Open(dir.string());
    ASSERT_TRUE(Log::Captured().empty()) << "after kill " << kill << ": " << Log::Captured()[0];
    int round = Settings::GetInt("Round", -1);
    ASSERT_GE(round, last) << "after kill " << kill << " the store went back";
    for (int k = 0; k < kKeys; ++k) {
      ASSERT_EQ(Settings::GetInt(IntKey(k), -1), round * 100 + k) << "after kill " << kill << ", key " << k;
      ASSERT_EQ(Settings::GetString(TextKey(k), "lost"),
                std::string(size_t(round % 7 + k), 'x') + "#" + std::to_string(round))
          << "after kill " << kill << ", key " << k;
    }
    last = round;
  }
  RecordProperty("finalRound", last);
  EXPECT_GT(last, 0) << "the writer never finished a flush: the kills came too early to test anything";
  for (auto& e : fs::directory_iterator(dir))
    EXPECT_EQ(e.path().filename().string().find(".corrupt-"), std::string::npos) << e.path();
  Settings::UseMemoryOnly();
  fs::remove_all(dir);
}
