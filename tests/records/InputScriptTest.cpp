/*
 * Plays scripted input into the engine and checks what game code sees in each frame, and that
 * malformed scripts are rejected with a usable message. A script is parsed whole, then fed one
 * frame at a time, with the feed placed before the world step that should see it. Small reader
 * components record the pointer and pause callbacks as text, so a whole run can be compared with a
 * list of strings.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "engine/ComponentTypes.h"
#include "engine/Log.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/input/Screen.h"
#include "tests/records/RecordsFixture.h"

using namespace engine;

namespace {
// Notes what the pointer looks like to game code in each Update.
class PointerReader : public Component {
 public:
  std::vector<std::string> seen;
  void Update() override {
    Vector3 p = Input::PointerPosition();
    // The frame count has already moved on when Update runs, so the first step is recorded as
    // frame 1.
    std::string s = std::to_string(Time::frameCount) + ":";
    if (Input::PointerDown()) s += " down";
    if (Input::PointerHeld()) s += " held";
    if (Input::PointerUp()) s += " up";
    if (Input::BackReleased()) s += " back";
    s += " " + std::to_string(int(p.x)) + "," + std::to_string(int(p.y));
    seen.push_back(s);
  }
};
}  // namespace

using InputScriptTest = RecordsTest;

TEST_F(InputScriptTest, EventsReachGameCodeInTheFrameTheyName) {
  InputScript script = InputScript::Load(std::string(ZORVIK_TEST_DATA) + "/records/tap.txt");
  ASSERT_EQ(script.Events().size(), 4u);
  auto* reader = World::CreateObject("Reader")->AddComponent<PointerReader>();
  // Feeding must come before the step: FeedNextFrame prepares the frame that World::Step is about
  // to run. The loop ends after frame 7, one past the last event, to show that the back key lasts
  // for a single frame.
  while (Time::frameCount < 7) {
    script.FeedNextFrame();
    World::Step(1.0f / 60.0f);
  }
  EXPECT_TRUE(script.Finished());
  // The position stays at its last value after the release, and a release frame reports up without
  // held. Before the first event the pointer is at 0,0.
  std::vector<std::string> want = {"1: 0,0",          "2: down held 270,480", "3: held 280,500",
                                   "4: up 280,500",   "5: 280,500",           "6: back 280,500",
                                   "7: 280,500"};
  EXPECT_EQ(reader->seen, want);
}

TEST_F(InputScriptTest, ABadLineNamesTheFileAndLine) {
  struct Case {
    const char* text;
    int line;
    const char* says;
  } cases[] = {
      {"1 down 10 20\n2 up\n3 jump\n", 3, "unknown event \"jump\""},
      {"# header\n\n1 down 10\n", 3, "two pixel coordinates"},
      {"1 down 10 x\n", 1, "must be numbers"},
      {"1 up 5\n", 1, "nothing after up"},
      {"0 back\n", 1, "frame number from 1"},
      {"-3 back\n", 1, "frame number from 1"},
      {"5 back\n4 back\n", 2, "frame 4 comes after frame 5"},
      {"1 down 1 1\n2 down 2 2\n", 2, "already down"},
      {"1 up\n", 1, "not down"},
      {"7\n", 1, "expected down, move, up, back"},
      {"1 tap\n", 1, "object path after tap"},
      {"1 down 1 1\n2 tap Button\n", 2, "tap while the pointer is down"},
      {"3 tap Button\n3 down 1 1\n", 2, "frame of a tap"},
      {"3 tap Button\n3 tap Other\n", 2, "frame of another"},
      {"3 tap Button\n4 up\n", 2, "not down"},
      {"1 pause now\n", 1, "nothing after pause"},
      {"1 down nan 20\n", 1, "finite numbers"},
      {"1 down 1 1\n2 move 10 inf\n", 2, "finite numbers"},
      {"# x\n1 down -inf 3\n", 2, "finite numbers"},
      {"1 move infinity -nan\n", 1, "finite numbers"},
      {"1 screen 540\n", 1, "two pixel coordinates"},
      {"1 screen 0 960\n", 1, "screen size is two whole numbers"},
      {"1 screen 540.5 960\n", 1, "screen size is two whole numbers"},
      {"1 wheel\n", 1, "a number after wheel"},
      {"1 wheel up\n", 1, "finite number"},
  };
  for (const Case& c : cases) {
    try {
      InputScript::Parse(c.text, "taps.txt");
      ADD_FAILURE() << "accepted: " << c.text;
    } catch (const InputScriptError& e) {
      EXPECT_EQ(e.Line(), c.line) << c.text;
      std::string msg = e.what();
      // Searching backwards from position 0 can match only at the start, so this demands a prefix
      // such as "taps.txt:3: ".
      EXPECT_EQ(msg.rfind("taps.txt:" + std::to_string(c.line) + ": ", 0), 0u) << msg;
      EXPECT_NE(msg.find(c.says), std::string::npos) << msg;
    }
  }
  // A file that cannot be opened raises the same error type as a bad line, so a caller needs one
  // handler for both.
  EXPECT_THROW(InputScript::Load("/no/such/taps.txt"), InputScriptError);
}

// A tap presses where the object is seen and lifts a frame later; pause and resume reach the app
// callbacks in their frames.
class PauseReader : public Component {
 public:
  std::vector<std::string> heard;
  void OnAppPause(bool paused) override {
    // The callback arrives before the frame count moves on, so one is added to name the frame
    // being fed: a pause for frame 5 is heard while the count is still 4.
    heard.push_back(std::to_string(Time::frameCount + 1) + (paused ? " pause" : " resume"));
  }
};

TEST_F(InputScriptTest, ATapPressesOnTheObjectAndLiftsNextFramePauseAndResumeReachTheApp) {
  MakeCamera("Main", {0, 0, -10}, 5, 9.0f / 16.0f)->main = true;
  SceneObject* holder = World::CreateObject("Holder");
  World::CreateObject("Start Button", holder)->SetPosition({1, 2.5f, 0});  // a quarter up from the centre
  auto* reader = World::CreateObject("Reader")->AddComponent<PointerReader>();
  auto* app = World::CreateObject("App")->AddComponent<PauseReader>();
  Log::StartCapture();
  // The object path runs to the end of the line, so it may contain spaces. The tap in frame 2
  // needs no "up" line, as its release in frame 3 is supplied by the script.
  InputScript script = InputScript::Parse("2 tap Holder/Start Button\n4 tap Nowhere\n5 pause\n7 resume\n", "run.txt");
  while (Time::frameCount < 7) {
    script.FeedNextFrame();
    World::Step(1.0f / 60.0f);
  }
  // Screen 540 x 960; one unit is 96 pixels; (1, 2.5) is at (270 + 96, 480 + 240).
  ASSERT_GE(reader->seen.size(), 4u);
  EXPECT_EQ(reader->seen[1], "2: down held 366,720");
  EXPECT_EQ(reader->seen[2], "3: up 366,720");
  EXPECT_EQ(reader->seen[3], "4: 366,720") << "a tap on a missing object presses nothing";
  // A missing object is reported with the script's name and line, and the run goes on to the later
  // events.
  EXPECT_TRUE(Log::Contains("run.txt:2: no active object \"Nowhere\" to tap"));
  EXPECT_EQ(app->heard, (std::vector<std::string>{"5 pause", "7 resume"}));
  Log::StopCapture();
}

// On some systems a directory can be opened as a stream that then yields nothing, which would pass
// for a script without events, so it has to be reported by name.
TEST_F(InputScriptTest, ADirectoryIsNotAnEmptyScript) {
  try {
    InputScript::Load(ZORVIK_TEST_DATA);
    ADD_FAILURE() << "a directory read as a script";
  } catch (const InputScriptError& e) {
    EXPECT_NE(std::string(e.what()).find("is a directory"), std::string::npos) << e.what();
  }
}

TEST_F(InputScriptTest, AHugeBadLineIsQuotedShortAndEscaped) {
  // The escape byte followed by [2J clears a terminal when printed raw, so the message must show
  // control bytes as text.
  std::string line = "1 jump\x01\x1b[2J";
  // The line is 11 + 1048576 = 1048587 bytes long. The message must state that size while staying
  // under 400 characters itself.
  line += std::string(1 << 20, 'z');
  try {
    InputScript::Parse("1 down 1 1\n" + line + "\n", "taps.txt");
    ADD_FAILURE() << "accepted the line";
  } catch (const InputScriptError& e) {
    std::string msg = e.what();
    EXPECT_EQ(e.Line(), 2);
    EXPECT_LT(msg.size(), 400u);
    // The unsigned parameter matters: with a signed char, bytes from 0x80 up would be negative and
    // count as control characters.
    EXPECT_EQ(std::count_if(msg.begin(), msg.end(), [](unsigned char ch) { return ch < 0x20; }), 0) << msg;
    EXPECT_NE(msg.find("jump\\x01\\x1b[2J"), std::string::npos) << msg;
    EXPECT_NE(msg.find(std::to_string(line.size()) + " bytes"), std::string::npos) << msg;
  }
}

// A recording's header is read, not replayed; the screen and wheel events reach the front end's
// state in their frames.
TEST_F(InputScriptTest, RecordingHeaderScreenAndWheel) {
  InputScript script = InputScript::Parse(
      "# a comment\n#@ seed 42\n#@ settings {\"Stars\": 5, \"Name\": \"a b\"}\n"
      "1 screen 360 640\n2 wheel -1.5\n2 wheel 0.25\n3 down 1 2\n#@ frames 9\n",
      "rec.txt");
  EXPECT_EQ(script.Header("seed"), "42");
  EXPECT_EQ(script.Header("settings"), "{\"Stars\": 5, \"Name\": \"a b\"}") << "the value is the rest of the line";
  EXPECT_EQ(script.Header("frames"), "9") << "header lines may follow the events";
  EXPECT_EQ(script.Header("scene"), "");
  // The two wheel lines stay separate events although they share a frame; comments and header
  // lines are not counted.
  EXPECT_EQ(script.Events().size(), 4u);
  std::vector<std::string> seen;
  for (uint64_t f = 1; f <= 3; ++f) {
    // Feed takes the frame number directly, so no world step is needed here. In frame 2 the
    // notches give -1.5 + 0.25 = -1.25, while the screen size set in frame 1 persists.
    script.Feed(f);
    seen.push_back(std::to_string(Screen::width) + "x" + std::to_string(Screen::height) + " " +
                   std::to_string(script.Wheel()));
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"360x640 0.000000", "360x640 -1.250000", "360x640 0.000000"}))
      << "a frame's notches add up and last for that frame";
  // The script changed the shared static screen size, so it is put back.
  Screen::Reset();
}
