// Replays and state hashes: the same input gives the same state, a window's recording replays to the
// hash it ended on, a changed run is bisected to its first differing frame and object; the autopilot
// clears the first stage with some guns bought.
#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "AppFixture.h"

using nlohmann::json;

namespace {

const std::string kRecording = std::string(ZORVIK_TEST_DATA) + "/app/woods-stage1.txt";
const std::string kReplayDiff = std::string(ZORVIK_TEST_DATA) + "/../../tools/replay-diff";

json Report(const Program& r) {
  EXPECT_EQ(r.code, 0) << r.err;
  return json::parse(r.out, nullptr, false);
}

// Two minutes of Woods as a player might fly them: the start tap, a held finger weaving left and
// right, a lift into slow time and back, the back key's pause and resume, the app sent away and back.
std::string WeavingScript() {
  std::string s = "5 tap StartCircleHolder\n8 down 270 150\n";
  for (int f = 20; f < 7200; f += 20) {
    if (f == 3000) s += "3000 up\n3060 down 270 150\n";
    if (f == 4000) s += "4000 back\n4060 back\n";
    if (f == 5000) s += "5000 pause\n5060 resume\n";
    if (f % 1000 <= 60) continue;
    s += std::to_string(f) + " move " + std::to_string(120 + (f * 7) % 300) + " " + std::to_string(100 + (f / 20) % 80) + "\n";
  }
  return s;
}

TEST(ReplayTest, AScriptedStageRunGivesTheSameHashEveryTime) {
  std::string script = Program::File("weave.txt", WeavingScript());
  // Each run from a fresh store, at the same local time: the seed, the clock and the store are the
  // run's inputs like the script.
  auto run = [&](const std::string& store) {
    std::filesystem::remove_all(Program::Scratch() + "/" + store);
    return Report(Program::Zorvik("--headless --scene Woods --seed 11 --seconds 120 --now '06/01/2027 10:00:00' --input '" +
                                  script + "' --report - --data-dir '" + Program::Scratch() + "/" + store + "' --dump '" +
                                  Program::File("dump.json") + "' --dump-at 0,3600,7200"));
  };
  json first = run("store1");
  json second = run("store2");
  ASSERT_TRUE(first.is_object() && second.is_object());
  EXPECT_EQ(first["stateHash"], second["stateHash"]);
  EXPECT_EQ(first["stateHashes"], second["stateHashes"]);
  EXPECT_EQ(first["stateHashes"]["7200"], first["stateHash"]) << "the last dump is the final state";
  EXPECT_NE(first["stateHashes"]["0"], first["stateHashes"]["3600"]) << "the hash follows the game";
  EXPECT_GT(first["figures"]["enemiesKilled"].get<int>(), 0) << "the script plays: the guns fire at something";
  // The dump carries each snapshot's hash too, the one the report lists for its frame.
  json dumps = json::parse(Program::Slurp(Program::File("dump.json")))["dumps"];
  EXPECT_EQ(dumps[1]["stateHash"], first["stateHashes"]["3600"]);
}

TEST(ReplayTest, TheWindowsRecordingOfStageOneReplaysToItsHash) {
  json report = Report(Program::Zorvik("--headless --input '" + kRecording + "' --report -"));
  ASSERT_TRUE(report.is_object());
  ASSERT_TRUE(report.contains("recordedStateHash")) << "the recording's " << kRecording << ".hash is missing";
  EXPECT_EQ(report["stateHash"], report["recordedStateHash"])
      << "the replay parts from the run the window recorded; if play changed on purpose, re-record with "
         "tools/make-recording, else find the first difference with tools/replay-diff";
  EXPECT_EQ(report["seed"], 1) << "the header gives the seed";
  EXPECT_NE(report["run"]["bossTimeAt"], nullptr) << "the recording flies stage 1 into its boss fight";
}

TEST(ReplayTest, TheHeaderFillsWhatTheFlagsLeaveOpenAndABadFieldIsNamed) {
  std::string rec = Program::File("rec.txt",
                                  "#@ seed 9\n#@ scene Sample\n#@ settings {\"Stars\": 77}\n1 down 270 160\n2 up\n#@ frames 30\n");
  json r = Report(Program::Zorvik("--headless --input '" + rec + "' --report -"));
  EXPECT_EQ(r["seed"], 9);
  EXPECT_EQ(r["frames"], 30);
  EXPECT_EQ(r["scenes"], json::array({"Sample"}));
  json flagged = Report(Program::Zorvik("--headless --input '" + rec + "' --seed 4 --frames 12 --report -"));
  EXPECT_EQ(flagged["seed"], 4) << "a flag wins over the header";
  EXPECT_EQ(flagged["frames"], 12);

  struct Case {
    const char* header;
    const char* says;
  } cases[] = {{"#@ seed x\n", "header field \"seed\""},
               {"#@ now tomorrow\n", "header field \"now\""},
               {"#@ settings [1]\n", "header field \"settings\""},
               {"#@ settings {\"Stars\": 1.5}\n", "key \"Stars\" is neither"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.header);
    std::string bad = Program::File("bad.txt", std::string(c.header) + "1 back\n");
    Program p = Program::Zorvik("--headless --scene Sample --input '" + bad + "'");
    EXPECT_EQ(p.code, 2);
    EXPECT_NE(p.err.find(bad), std::string::npos) << p.err;
    EXPECT_NE(p.err.find(c.says), std::string::npos) << p.err;
  }
}

TEST(ReplayTest, ReplayDiffNamesTheFirstDifferingFrameAndObject) {
  // The same recording with the finger somewhere else from one frame on: a change in play.
  std::ifstream in(kRecording);
  std::string line, changed;
  int moved = 0;
  while (std::getline(in, line)) {
    std::istringstream words(line);
    int frame = 0;
    std::string kind, x, y;
    if (!moved && words >> frame >> kind >> x >> y && kind == "move" && frame > 40) {
      moved = frame;
      line = std::to_string(frame) + " move 20 " + y;
    }
    changed += line + "\n";
  }
  ASSERT_GT(moved, 0);
  std::string other = Program::File("changed.txt", changed);
  const std::string zorvik = std::string(ZORVIK_BINARY_DIR) + "/app/zorvik --headless --data-dir '" + Program::Scratch() + "'";
  std::string out = Program::File("diff.txt");
  int status = std::system(("python3 '" + kReplayDiff + "' --frames " + std::to_string(moved + 100) + " " + zorvik +
                            " --input '" + kRecording + "' -- " + zorvik + " --input '" + other + "' >'" + out + "' 2>&1")
                               .c_str());
  std::string said = Program::Slurp(out);
  EXPECT_EQ(WEXITSTATUS(status), 1) << said;
  EXPECT_NE(said.find("first difference at frame " + std::to_string(moved) + " "), std::string::npos) << said;
  EXPECT_NE(said.find("object CameraHolder/CameraRig"), std::string::npos) << "the rig follows the finger sideways: " << said;

  status = std::system(("python3 '" + kReplayDiff + "' --frames 60 " + zorvik + " --input '" + kRecording + "' -- " +
                        zorvik + " --input '" + kRecording + "' >'" + out + "' 2>&1").c_str());
  EXPECT_EQ(WEXITSTATUS(status), 0) << Program::Slurp(out);
}

TEST(AutopilotTest, ClearsStageOneInMostSeedsWithItsGunsAtLevelFour) {
  // Five seeds at once, each its own process and store.
  const int kSeeds = 5;
  std::string cmd;
  for (int seed = 1; seed <= kSeeds; ++seed) {
    std::string dir = Program::Scratch() + "/seed" + std::to_string(seed);
    std::filesystem::create_directories(dir);
    cmd += ZORVIK_BINARY_DIR "/app/zorvik --headless --data-dir '" + dir + "' --scene Woods --seed " + std::to_string(seed) +
           " --seconds 900 --autopilot --stop-at-stage-end --upgrades mainGun=4,wingGun=4,sideGun=4 --report '" + dir +
           "/report.json' 2>/dev/null & ";
  }
  ASSERT_EQ(std::system((cmd + "wait").c_str()), 0);
  int cleared = 0;
  for (int seed = 1; seed <= kSeeds; ++seed) {
    json r = json::parse(Program::Slurp(Program::Scratch() + "/seed" + std::to_string(seed) + "/report.json"), nullptr, false);
    ASSERT_TRUE(r.is_object()) << "seed " << seed;
    EXPECT_NE(r["run"]["bossTimeAt"], nullptr) << "seed " << seed << " reaches the boss";
    if (!r["run"]["stageClearedAt"].is_null()) ++cleared;
  }
  EXPECT_GE(cleared, 3) << "of " << kSeeds << " seeds";
}

TEST(AutopilotTest, InvulnerableTakesNoDamage) {
  const std::string run = "--headless --scene Woods --seed 16 --frames 4400 --autopilot --report -";
  json hurt = Report(Program::Zorvik(run));
  json spared = Report(Program::Zorvik(run + " --invulnerable"));
  EXPECT_LT(hurt["figures"]["health"].get<int>(), 1000) << "the plain run is hit";
  EXPECT_EQ(spared["figures"]["health"], 1000);
  EXPECT_EQ(spared["figures"]["deaths"], 0);
}

}  // namespace
