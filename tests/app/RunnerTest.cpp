// The zorvik program as a player or a test harness meets it: flags, the headless report, scene dumps,
// input scripts, screenshots and the one-line errors.
#include <filesystem>

#include <nlohmann/json.hpp>

#include "AppFixture.h"
#include "engine/Settings.h"
#include "game/player/PlaneRecords.h"
#include "PngReader.h"
#include "app/HeadlessRunner.h"
#include "app/Launcher.h"

using nlohmann::json;

namespace {

// Scans the dump's object list in order and returns the first entry whose full path from the scene
// root matches, or null when there is none. The pointer leads into the dump itself, so the json
// passed in must outlive it: keep the parsed dump in a variable. The dump is const, so "objects"
// has to be present already; a const json does not create missing keys.
const json* FindObject(const json& dump, const std::string& path) {
  for (const json& o : dump["objects"])
    if (o["path"] == path) return &o;
  return nullptr;
}

// Same scan one level down: takes an object found by FindObject and returns its first component of
// that type, or null. The result also points into the dump.
const json* FindComponent(const json& object, const std::string& type) {
  for (const json& c : object["components"])
    if (c["type"] == type) return &c;
  return nullptr;
}

// A missing spawner or component gives -1, never 0, so a check for "none spawned yet" fails if the
// scene has no spawner at all.
int Spawned(const json& dump) {
  const json* spawner = FindObject(dump, "Spawner");
  if (!spawner) return -1;
  const json* c = FindComponent(*spawner, "SampleSpawner");
  return c ? (*c)["fields"]["spawned"].get<int>() : -1;
}

TEST(RunnerTest, ReportSaysHowLongItRanAndWhatLoaded) {
  // Without --scene the app opens on build index 0, the splash scene, which holds for about 3 s.
  Program r = Program::Zorvik("--headless --frames 120 --seed 3 --report -");
  ASSERT_EQ(r.code, 0) << r.err;
  json report = json::parse(r.out);
  EXPECT_EQ(report["frames"], 120);
  // 120 frames make 2.0 s, since a headless frame advances the game by 1/60 s whatever the
  // machine's speed. The tolerance allows for rounding in the summed steps.
  EXPECT_NEAR(report["gameTime"].get<double>(), 2.0, 1e-4);
  EXPECT_EQ(report["seed"], 3);
  EXPECT_EQ(report["scenes"], json::array({"SplashScene"}));
  // Speed and wall time depend on the machine, so they are only required to be positive.
  EXPECT_GT(report["framesPerSecond"].get<double>(), 0);
  EXPECT_GT(report["wallTime"].get<double>(), 0);
  EXPECT_TRUE(report["figures"].is_object());
}

TEST(RunnerTest, DumpSnapshotsTheSceneAtTheAskedFrames) {
  std::string file = Program::File("dump.json");
  // The frames are asked for out of order on purpose: the file has to list them by frame number, 0
  // before 45. The run of 2 s is 120 frames, so both fall inside it.
  Program r = Program::Zorvik("--headless --scene Sample --seconds 2 --dump '" + file + "' --dump-at 45,0");
  ASSERT_EQ(r.code, 0) << r.err;
  json dumps = json::parse(Program::Slurp(file))["dumps"];
  ASSERT_EQ(dumps.size(), 2u);
  EXPECT_EQ(dumps[0]["frame"], 0);
  EXPECT_EQ(dumps[1]["frame"], 45);
  EXPECT_EQ(dumps[1]["scene"], "Sample");
  EXPECT_TRUE(dumps[1]["statics"].is_object());

  const json* plane = FindObject(dumps[1], "Plane");
  ASSERT_TRUE(plane);
  EXPECT_EQ((*plane)["position"], json::array({0.0, 2.0, 0.0}));
  EXPECT_EQ((*plane)["active"], true);
  const json* sprite = FindComponent(*plane, "SpriteRenderer");
  ASSERT_TRUE(sprite);
  EXPECT_EQ((*sprite)["fields"]["sprite"], "ZorvikPlane");

  // The spawner's timed copies: none at load, the first after half a second.
  EXPECT_EQ(Spawned(dumps[0]), 0);
  // Frame 45 is 0.75 s into the game, after the first timed copy at 0.5 s, so exactly one is
  // counted.
  EXPECT_EQ(Spawned(dumps[1]), 1);
  const json* mover = FindObject(dumps[1], "Spawner/Mover");
  ASSERT_TRUE(mover) << "the copies are children of the spawner";
  EXPECT_TRUE(FindObject(dumps[1], "Spawner/Mover/Marker"));
  EXPECT_GT((*mover)["position"][1].get<double>(), -4.0) << "a mover climbs";
}

TEST(RunnerTest, InputScriptTapsReachTheInterface) {
  // The sample's Spawn button sits at (270, 160) from the bottom-left of a 540 x 960 screen.
  std::string script = Program::File("taps.txt",
                                 "# two taps on the Spawn button, one beside it\n"
                                 "2 down 270 160\n3 up\n"
                                 "5 down 270 160\n5 move 275 158\n6 up\n"
                                 "8 down 30 160\n9 up\n");
  // The second press drifts by (5, -2) before the lift and must still count as a tap, while the
  // third lands 240 to the left and must not. The dump at frame 10 is about 0.17 s in, so the
  // count of 2 comes from taps alone. It also shows that the last frame of a run can be dumped.
  Program r = Program::Zorvik("--headless --scene Sample --frames 10 --input '" + script + "' --dump - --dump-at 10");
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(Spawned(json::parse(r.out)["dumps"][0]), 2) << "before the first timed copy at 0.5 s";
}

TEST(RunnerTest, ScreenshotIsAPictureOfTheAskedSize) {
  std::string file = Program::File("shot.png");
  // Without a window, the --windowed size becomes the size of the picture.
  Program r = Program::Zorvik("--headless --screenshot '" + file + "' --frames 30 --windowed 360x640");
  ASSERT_EQ(r.code, 0) << r.err;
  PngPicture pic = PngPicture::Read(file);
  ASSERT_EQ(pic.error, "");
  EXPECT_EQ(pic.width, 360);
  EXPECT_EQ(pic.height, 640);
}

// Each case expects an exit code and a piece of the message. Code 2 is a mistake in the flags or
// the input script, 1 an output that could not be written, and 4 a missing display.
TEST(RunnerTest, MistakesGetOneClearLineAndAFailingExitCode) {
  std::string badScript = Program::File("bad.txt", "1 down 10 10\n2 jump 3 4\n");
  std::string downTwice = Program::File("twice.txt", "1 down 10 10\n2 down 20 20\n");
  struct Case {
    std::string args, env;
    int code;
    std::string says;
  } cases[] = {
      {"--headless --input '" + badScript + "'", "", 2, "bad.txt:2"},
      {"--headless --input '" + downTwice + "'", "", 2, "twice.txt:2"},
      {"--headless --input '" + Program::Scratch() + "/missing.txt'", "", 2, "missing.txt"},
      {"--headless --input '" + Program::Scratch() + "'", "", 2, "is a directory"},
      {"--headless --scene Nowhere", "", 2, "no scene \"Nowhere\""},
      {"--headless --frames ten", "", 2, "--frames"},
      {"--headless --stage 0", "", 2, "--stage"},
      {"--headless --stage two", "", 2, "--stage"},
      {"--headless --frames 10 --seconds 1", "", 2, "choose one"},
      {"--headless --dump-at 5", "", 2, "--dump"},
      {"--headless --frames 10 --dump x.json --dump-at 20", "", 2, "after the end of the run"},
      {"--headless --dump - --dump-at 1 --report -", "", 2, "stdout"},
      // the sample scene, quiet on stderr: the first scene's services log their own lines
      {"--headless --scene Sample --frames 5 --report '" + Program::Scratch() + "/no/such/r.json'", "", 1, "cannot write the report"},
      {"--headless --scene Sample --frames 5 --dump '" + Program::Scratch() + "' --dump-at 1", "", 1, "cannot write the scene dump"},
      {"--windowed 540by960", "", 2, "--windowed"},
      {"--report r.json", "", 2, "add --headless"},
      {"--bogus", "", 2, "unknown flag --bogus"},
      {"--screenshot shot.bmp", "", 2, ".png"},
      {"", "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER", 4, "--headless"},
  };
  for (const Case& c : cases) {
    Program r = Program::Zorvik(c.args, c.env);
    EXPECT_EQ(r.code, c.code) << c.args << "\n" << r.err;
    EXPECT_NE(r.err.find(c.says), std::string::npos) << c.args << " said: " << r.err;
    // One newline means one finished line. A case that gets as far as running therefore needs a
    // scene that logs nothing to stderr.
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << c.args << " said: " << r.err;
    EXPECT_EQ(r.out, "") << c.args;
  }
}

// A later stage without beating the earlier ones: the run is set up as a continued run from that stage
// (its boss variants, the start tap awaited), a tap by object path starts it, and with the finger held
// the flight reaches the stage's boss.
TEST(RunnerTest, AStageFlagStartsAContinuedRunThatFliesToItsBoss) {
  // The stage's goblins fight back: a plane upgraded to the top lives to meet the boss.
  engine::Settings::Open(Program::Scratch());
  PlaneRecords::Sarma top;
  // Pointers to members let one loop raise all six upgrade levels to 10.
  for (int PlaneRecords::Sarma::*level : {&PlaneRecords::Sarma::healthLvl, &PlaneRecords::Sarma::armorLvl,
                                          &PlaneRecords::Sarma::mainGunLvl, &PlaneRecords::Sarma::wingGunLvl,
                                          &PlaneRecords::Sarma::sideGunLvl, &PlaneRecords::Sarma::shieldLvl})
    top.*level = 10;
  // The program runs as a separate process and can learn these levels only from the store, so they
  // have to be written before it is launched.
  PlaneRecords::WriteBoth(top, {});
  engine::Settings::UseMemoryOnly();
  // There is no "up" line after the press at frame 8, so the finger stays down for the whole
  // flight.
  std::string script = Program::File("stage.txt", "5 tap StartCircleHolder\n8 down 270 300\n");
  std::string dump = Program::File("stage_dump.json");
  // 80 s at 60 frames a second is 4800 frames, so the dump shows the very end of the run.
  Program r = Program::Zorvik("--headless --stage 5 --seed 4 --seconds 80 --input '" + script + "' --report - --dump '" +
                              dump + "' --dump-at 4800");
  ASSERT_EQ(r.code, 0) << r.err;
  json report = json::parse(r.out);
  EXPECT_EQ(report["currentStage"], 5);
  // The scene is drawn rather than fixed, so the test accepts a range of build indices instead of
  // one value.
  const int index = report["sceneBuildIndex"].get<int>();
  EXPECT_GE(index, 2) << "a continued run draws from the bag, never the first stage's scene first";
  EXPECT_LE(index, 7);
  json dumps = json::parse(Program::Slurp(dump))["dumps"];
  ASSERT_EQ(dumps.size(), 1u);
  EXPECT_EQ(dumps[0]["timeScale"], 1.0);
  const json& level = dumps[0]["statics"]["LevelGenerator"];
  EXPECT_EQ(level["currentStage"], 5);
  EXPECT_FALSE(level["checkpoint"].get<bool>()) << "the tap started the run";
  EXPECT_EQ(level["currentBossShipLevel"], 3) << "stage 5 loaded the ship's second variant and raised it";
  EXPECT_EQ(level["currentBossPlaneLevel"], 3);
  EXPECT_EQ(level["currentBossTankLevel"], 2);
  EXPECT_TRUE(dumps[0]["statics"]["MoveBg"]["hasBridge"].is_boolean());
  // The ship in the scene is variant 2 although the level above reads 3, because the level was
  // already raised after this one was loaded.
  const json* boss = FindObject(dumps[0], "BossShipHOLDER2");
  ASSERT_TRUE(boss);
  EXPECT_EQ((*boss)["active"], true);
  EXPECT_EQ((*FindComponent(*boss, "BossShip"))["fields"]["bossCanMove"], true) << "placed above the camera";
}

TEST(RunnerTest, PauseAndResumeLinesSendTheAppAwayAndBack) {
  std::string script = Program::File("pause.txt", "5 tap StartCircleHolder\n30 pause\n40 resume\n");
  // Frame 29 is the last one before the pause line, and frame 35 lies between the pause at 30 and
  // the resume at 40. The run goes on to frame 45, so the exit code covers the return as well.
  Program r = Program::Zorvik("--headless --scene Woods --frames 45 --input '" + script + "' --dump - --dump-at 29,35");
  ASSERT_EQ(r.code, 0) << r.err;
  json dumps = json::parse(r.out)["dumps"];
  ASSERT_EQ(dumps.size(), 2u);
  EXPECT_EQ(dumps[0]["timeScale"], 1.0);
  EXPECT_EQ(dumps[1]["timeScale"], 0.0) << "sent away, the game pauses";
  EXPECT_EQ(dumps[1]["statics"]["PopUpHandler"]["popupType"], 2) << "behind the pause screen";
}

TEST(RunnerTest, ANumberThatDoesNotFitInAppJsonIsBadContentNamingTheFileAndPlace) {
  namespace fs = std::filesystem;
  fs::path content = fs::path(Program::Scratch()) / "content";
  // Links left by an earlier run would make create_symlink throw. remove_all deletes the links
  // themselves and does not follow them, so the real content stays untouched.
  fs::remove_all(content);
  fs::create_directories(content);
  // Everything but app.json is linked to the real content, which leaves app.json as the one file
  // each case replaces.
  for (const auto& e : fs::directory_iterator(ZORVIK_CONTENT_DIR))
    if (e.path().filename() != "app.json") fs::create_symlink(e.path(), content / e.path().filename());
  // 1e400 is beyond the largest double, about 1.8e308. 4294967312 is 2^32 + 16, which would turn
  // into a plausible 16 if it were cut down to 32 bits. The pointer names the place within the
  // JSON, down to the array element.
  struct Case {
    const char* text;
    const char* pointer;
    const char* problem;
  } cases[] = {
      {R"({"windowSize": [540, 960], "masterVolume": 1e400})", "/masterVolume", "too large"},
      {R"({"windowSize": [4294967312, 960]})", "/windowSize/0", "from -2147483648 to 2147483647"},
  };
  for (const Case& c : cases) {
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // program starts. Opening it also truncates what the previous case wrote.
    std::ofstream(content / "app.json") << c.text;
    Program r = Program::Zorvik("--headless --frames 2 --content '" + content.string() + "'");
    // Bad content has its own exit code, 3, apart from the 2 for bad flags.
    EXPECT_EQ(r.code, 3) << c.text << "\n" << r.err;
    EXPECT_NE(r.err.find((content / "app.json").string() + " at " + c.pointer + ":"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find(c.problem), std::string::npos) << r.err;
  }
}

using RunnerQuitTest = AppFixture;

// Runs the app inside the test process, because the object count can only be looked at here once
// the run has ended. The report's folder does not exist, so Run has to throw, and the checks after
// the catch show that the world and the settings were still dealt with.
TEST_F(RunnerQuitTest, AnOutputThatCannotBeWrittenStillEndsThroughTheQuitPath) {
  std::string dir = Program::Scratch();
  std::string report = dir + "/no/such/folder/r.json";
  std::vector<std::string> args = {"zorvik", "--headless", "--frames", "3", "--report", report, "--data-dir", dir};
  // These pointers lead into the strings of args, so args must be complete before the loop and
  // stay unchanged while argv is in use.
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  std::string error;
  std::optional<Options> options = Options::Parse(int(argv.size()), argv.data(), error);
  ASSERT_TRUE(options) << error;
  // Removes any earlier settings file, so the key found at the end can only come from this run.
  std::filesystem::remove(dir + "/settings.json");
  AppConfig config = Launcher::Prepare(*options);
  engine::Settings::SetInt("ChangedDuringTheRun", 1);  // only the final flush writes it

  try {
    HeadlessRunner(*options, config).Run();
    ADD_FAILURE() << "the report was written to " << report;
  } catch (const Launcher::Error& e) {
    EXPECT_EQ(e.Code(), Launcher::kFailed);
    EXPECT_NE(std::string(e.what()).find(report), std::string::npos) << e.what();
  }
  EXPECT_EQ(engine::World::ObjectCount(), 0u) << "the world was torn down";
  EXPECT_NE(Program::Slurp(dir + "/settings.json").find("ChangedDuringTheRun"), std::string::npos)
      << "the final flush ran";
}

// Visits of the menu on set days, one store: the daily reward follows the clock across a month end,
// pays nothing for a clock turned back, and the clock runs on with the game (past midnight here).
TEST(RunnerTest, TheNowFlagSetsTheClockForTheDailyReward) {
  const std::string data = Program::File("now_data");
  std::filesystem::remove_all(data);
  std::filesystem::create_directories(data);
  struct Visit {
    const char* now;
    int levelReward;
  };
  // The visits share one store, so their order matters. The second comes only 13 hours after the
  // first yet raises the reward to 1: calendar days count, not spans of 24 hours. The last goes
  // back to 20 January and leaves it at 2.
  const Visit visits[] = {{"01/30/2027 20:00:00", 0}, {"01/31/2027 09:00:00", 1}, {"02/01/2027 23:59:59", 2},
                          {"01/20/2027 10:00:00", 2}};
  for (const Visit& v : visits) {
    SCOPED_TRACE(v.now);
    Program r = Program::Zorvik("--headless --data-dir '" + data + "' --now '" + v.now +
                                "' --scene MainScene --seconds 2 --dump - --dump-at 60");
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(json::parse(r.out)["dumps"][0]["statics"]["DailyRewards"]["LevelReward"], v.levelReward);
  }
  // Two seconds from 23:59:59 on 1 February end at 00:00:01 on the 2nd, the time the settings file
  // must hold.
  Program r = Program::Zorvik("--headless --data-dir '" + data + "' --now '02/01/2027 23:59:59' --scene MainScene --seconds 2");
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_NE(Program::Slurp(data + "/settings.json").find("\"02/02/2027 00:00:01\""), std::string::npos)
      << "stamped on quit, two seconds after the start";

  // A date in year-first order is refused, with a message that names the flag.
  Program bad = Program::Zorvik("--headless --now '2027-02-01 10:00'");
  EXPECT_NE(bad.code, 0);
  EXPECT_NE(bad.err.find("--now"), std::string::npos) << bad.err;
}

TEST(RunnerTest, HelpListsTheFlags) {
  Program r = Program::Zorvik("--help");
  ASSERT_EQ(r.code, 0);
  // The last three entries are input script lines, not flags, so the help has to explain the
  // script format too. A new flag is covered only once it is added to this list.
  for (const char* flag : {"--headless", "--frames", "--seconds", "--seed", "--input", "--report", "--dump",
                           "--dump-at", "--screenshot", "--scene", "--data-dir", "--windowed", "--fullscreen",
                           "--stage", "--now", "tap <object path>", "pause", "resume"})
    EXPECT_NE(r.out.find(flag), std::string::npos) << flag;
}

}  // namespace
