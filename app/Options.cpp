/*
 * Turns the command line into an Options value, or into one line of error text. Parse walks the
 * arguments once, checking each value on its own through the small text parsers, and only then
 * tests the flags against each other, so their order on the line rarely matters. The frame lists
 * it stores are sorted, which CheckDumpFrames relies on when it compares the last entry with
 * FrameLimit.
 */
#include "app/Options.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/CharConv.h"

namespace {
constexpr long long kDefaultHeadlessFrames = 600;  // 10 s of game time

// Accepts the text only if the number uses all of it: "12" passes, "12x" and an empty text fail.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
  const char* end = text.data() + text.size();
  auto [p, ec] = engine::FromChars(text.data(), end, out);
  return !text.empty() && ec == std::errc() && p == end;
}

// For "540x960" the x is at 3, giving 540 and 960. A missing side, as in "x960", fails as an empty
// number. The outputs may already be changed when this returns false.
bool ParseSize(const std::string& text, int& w, int& h) {
  size_t x = text.find_first_of("xX");
  if (x == std::string::npos) return false;
  return ParseNumber(text.substr(0, x), w) && ParseNumber(text.substr(x + 1), h) && w > 0 && h > 0 && w <= 16384 &&
         h <= 16384;
}

bool ParseFrameList(const std::string& text, std::vector<long long>& out) {
  size_t from = 0;
  // The test is <= so that the empty piece after a trailing comma is still parsed, and refused:
  // "0,60," has length 5 and from reaches 5. For "0,60" from ends at 5, past the length of 4, and
  // the loop stops.
  while (from <= text.size()) {
    size_t comma = text.find(',', from);
    if (comma == std::string::npos) comma = text.size();
    long long n;
    if (!ParseNumber(text.substr(from, comma - from), n) || n < 0) return false;
    out.push_back(n);
    from = comma + 1;
  }
  // Sorted and without repeats, "60,0,60" becomes 0, 60, and back() is the latest frame.
  std::sort(out.begin(), out.end());
  out.erase(std::unique(out.begin(), out.end()), out.end());
  return !out.empty();
}
// "mainGun=3,armor=2": the names are checked where they are written (PlaneRecords).
bool ParseUpgrades(const std::string& text, std::vector<std::pair<std::string, int>>& out) {
  size_t from = 0;
  while (from <= text.size()) {
    size_t comma = text.find(',', from);
    if (comma == std::string::npos) comma = text.size();
    std::string pair = text.substr(from, comma - from);
    size_t eq = pair.find('=');
    int level;
    // The name may not be empty and the level must be 0 to 10, so "=3", "armor" and "armor=11" all
    // fail. As with frame lists, a trailing comma leaves an empty piece, which fails for want of
    // an equals sign.
    if (eq == std::string::npos || eq == 0 || !ParseNumber(pair.substr(eq + 1), level) || level < 0 || level > 10)
      return false;
    // Order and repeats are kept; the pairs are applied in turn, so the last level given for a
    // name wins.
    out.emplace_back(pair.substr(0, eq), level);
    from = comma + 1;
  }
  return !out.empty();
}
}  // namespace

// An explicit frame count comes first, then seconds at 60 frames each (2.5 gives 150), then the
// headless default. An empty result means that the run has no set end, as in a plain window.
std::optional<long long> Options::FrameLimit() const {
  if (frames) return *frames;
  if (seconds) return (long long)std::llround(*seconds * 60.0);
  if (headless) return kDefaultHeadlessFrames;
  return std::nullopt;
}

bool Options::CheckDumpFrames(std::string& error) const {
  // The limit itself is allowed: in a run of 600 frames, 600 passes and 601 is refused. Without a
  // limit there is nothing to compare with.
  if (!hashAt.empty() && FrameLimit() && hashAt.back() > *FrameLimit()) {
    error = "flag --hash-at: frame " + std::to_string(hashAt.back()) + " is after the end of the run (" +
            std::to_string(*FrameLimit()) + " frames)";
    return false;
  }
  if (dumpAt.empty() || !FrameLimit() || dumpAt.back() <= *FrameLimit()) return true;
  error = "flag --dump-at: frame " + std::to_string(dumpAt.back()) + " is after the end of the run (" +
          std::to_string(*FrameLimit()) + " frames)";
  return false;
}

const char* Options::Usage() {
  return "usage: zorvik [options]            play in a window\n"
         "       zorvik --headless [options] run without a window, as fast as the machine allows\n"
         "\n"
         "  --scene NAME          start in this scene instead of the build list's first\n"
         "  --stage N             start a run continued from stage N, as the menu's checkpoints do;\n"
         "                        the scene is drawn from the stage bag unless --scene names one\n"
         "  --seed N              seed of the game's random numbers\n"
         "  --now \"MM/dd/yyyy HH:mm:ss\"  the local clock at the start (it then runs with the app)\n"
         "  --data-dir DIR        where the settings store lives\n"
         "  --content DIR         the content folder\n"
         "  --frames N            stop after N frames of 1/60 s (headless default: 600)\n"
         "  --seconds S           stop after S seconds of game time\n"
         "  --screenshot FILE.png write a picture of the last frame; drawn offscreen (implies\n"
         "                        --headless) unless --windowed or --fullscreen asks for a window\n"
         "  --autopilot           the game plays itself: taps the start circle, holds the finger and\n"
         "                        steers toward enemies and stars, away from bullets and hazards\n"
         "  --invulnerable        the plane takes no damage (test and balance runs)\n"
         "  --upgrades U=L,...    set upgrade levels in the store first: health, armor, mainGun, wingGun,\n"
         "                        sideGun, magnet, shield, doubleStars, laser, tesla, blades, bomb\n"
         "window:\n"
         "  --windowed WxH        window size in pixels (default 540x960)\n"
         "  --fullscreen          fill the screen\n"
         "  --record FILE         write the input frame by frame (with the seed, start settings and\n"
         "                        build) for --headless --input FILE; the final state hash goes to\n"
         "                        FILE.hash\n"
         "headless:\n"
         "  --input FILE          input script: '<frame> down|move <x> <y>', '<frame> up', '<frame> back',\n"
         "                        '<frame> tap <object path>', '<frame> pause', '<frame> resume',\n"
         "                        '<frame> screen <w> <h>', '<frame> wheel <notches>'; a recording's\n"
         "                        header gives the seed, scene, clock, settings and length flags leave open\n"
         "  --report FILE         JSON report at the end (- for stdout), with the state hash\n"
         "  --dump FILE           JSON snapshots of the scene (- for stdout) ...\n"
         "  --dump-at F1,F2,...   ... after these frames (0 = as loaded)\n"
         "  --hash-at F1,F2,...   the state hash after these frames, in the report (stateHashes)\n"
         "  --stop-at-stage-end   stop once the stage is cleared or the plane's run ends (report: run)\n"
         "  --help                this text\n";
}

std::optional<Options> Options::Parse(int argc, char** argv, std::string& error) {
  Options o;
  bool windowAsked = false;
  // Whether a run is headless is known only after the last flag, since --headless may follow, so
  // the complaint has to wait.
  std::string headlessOnly;  // the first headless flag seen, for the error without --headless
  for (int i = 1; i < argc; ++i) {
    std::string flag = argv[i];
    std::string v;
    // Takes the next argument as the flag's value and moves i past it, so the loop does not read
    // it as a flag. It must run before bad, which quotes v in its message.
    auto value = [&]() {
      if (i + 1 >= argc) {
        error = "flag " + flag + " needs a value";
        return false;
      }
      v = argv[++i];
      return true;
    };
    // Sets the error and returns nullopt, so a branch can fail with a single return statement.
    auto bad = [&](const char* expected) {
      error = "flag " + flag + ": expected " + expected + ", found \"" + v + "\"";
      return std::nullopt;
    };
    if (flag == "--headless") {
      o.headless = true;
    } else if (flag == "--autopilot") {
      o.autopilot = true;
    } else if (flag == "--invulnerable") {
      o.invulnerable = true;
    } else if (flag == "--stop-at-stage-end") {
      o.stopAtStageEnd = true;
      if (headlessOnly.empty()) headlessOnly = flag;
    } else if (flag == "--upgrades") {
      if (!value()) return std::nullopt;
      // A repeated --upgrades adds to the list instead of replacing it, unlike the frame lists
      // below.
      if (!ParseUpgrades(v, o.upgrades)) return bad("upgrade=level pairs such as mainGun=3,armor=2 (levels 0 to 10)");
    } else if (flag == "--help" || flag == "-h") {
      o.help = true;
    } else if (flag == "--fullscreen") {
      o.fullscreen = windowAsked = true;
    } else if (flag == "--windowed") {
      if (!value()) return std::nullopt;
      if (!ParseSize(v, o.windowWidth, o.windowHeight)) return bad("a size such as 540x960");
      windowAsked = true;
    } else if (flag == "--frames") {
      long long n;
      if (!value()) return std::nullopt;
      if (!ParseNumber(v, n) || n < 0) return bad("a whole number of frames");
      o.frames = n;
    } else if (flag == "--seconds") {
      double s;
      if (!value()) return std::nullopt;
      // Written as !(s >= 0) because NaN fails every comparison, so s < 0 would let it through.
      // The upper bound also turns infinity away and keeps the product in FrameLimit at 600
      // million frames or less.
      if (!ParseNumber(v, s) || !(s >= 0) || s > 1e7) return bad("a number of seconds");
      o.seconds = s;
    } else if (flag == "--stage") {
      int n;
      if (!value()) return std::nullopt;
      if (!ParseNumber(v, n) || n < 1 || n > 100000) return bad("a stage number from 1 to 100000");
      o.stage = n;
    } else if (flag == "--now") {
      if (!value()) return std::nullopt;
      // The result is empty when the text is no valid date, which the next line turns into an
      // error.
      o.now = engine::DateTime::FromText(v);
      if (!o.now) return bad("a local date and time \"MM/dd/yyyy HH:mm:ss\"");
    } else if (flag == "--seed") {
      unsigned long long s;
      if (!value()) return std::nullopt;
      if (!ParseNumber(v, s)) return bad("a whole number");
      o.seed = s;
    } else if (flag == "--scene" || flag == "--data-dir" || flag == "--content" || flag == "--screenshot" ||
               flag == "--input" || flag == "--report" || flag == "--dump" || flag == "--record") {
      if (!value()) return std::nullopt;
      // An empty text stands for a flag that was not given, both in the checks below and in the
      // launcher, so it can't be accepted as a value.
      if (v.empty()) return bad("a name");
      if (flag == "--scene") o.scene = v;
      if (flag == "--data-dir") o.dataDir = v;
      if (flag == "--content") o.contentDir = v;
      if (flag == "--screenshot") o.screenshot = v;
      if (flag == "--input") o.input = v;
      if (flag == "--report") o.report = v;
      if (flag == "--dump") o.dump = v;
      if (flag == "--record") o.record = v;
      // Of the flags in this branch only these three need the headless runner; --record is the
      // reverse and is checked at the end.
      if (flag == "--input" || flag == "--report" || flag == "--dump")
        if (headlessOnly.empty()) headlessOnly = flag;
    } else if (flag == "--hash-at") {
      if (!value()) return std::nullopt;
      // Cleared first, so a repeated flag replaces the earlier list.
      o.hashAt.clear();
      if (!ParseFrameList(v, o.hashAt)) return bad("frame numbers separated by commas, such as 0,60,120");
      if (headlessOnly.empty()) headlessOnly = flag;
    } else if (flag == "--dump-at") {
      if (!value()) return std::nullopt;
      o.dumpAt.clear();
      if (!ParseFrameList(v, o.dumpAt)) return bad("frame numbers separated by commas, such as 0,60,120");
      if (headlessOnly.empty()) headlessOnly = flag;
    } else {
      error = "unknown flag " + flag + " (see --help)";
      return std::nullopt;
    }
  }
  // Help skips the checks between flags, but a malformed or unknown flag anywhere on the line has
  // already ended the parse.
  if (o.help) return o;

  // Must come before the next check: "--screenshot a.png --report r.json" is valid without
  // --headless, because the picture alone switches it on.
  if (!o.screenshot.empty() && !windowAsked) o.headless = true;
  if (!o.headless && !headlessOnly.empty()) {
    error = "flag " + headlessOnly + " belongs to the headless runner: add --headless";
    return std::nullopt;
  }
  // A nonzero width is taken as the sign that --windowed was given, as ParseSize accepts no zero.
  if (o.fullscreen && o.windowWidth) {
    error = "flags --fullscreen and --windowed: choose one";
    return std::nullopt;
  }
  // FrameLimit would otherwise take the frames and silently ignore the seconds.
  if (o.frames && o.seconds) {
    error = "flags --frames and --seconds: choose one";
    return std::nullopt;
  }
  // The two flags need each other: the test is true when exactly one of them is missing.
  if (o.dump.empty() != o.dumpAt.empty()) {
    error = o.dump.empty() ? "flag --dump-at needs --dump FILE" : "flag --dump needs --dump-at F1,F2,...";
    return std::nullopt;
  }
  // Two JSON texts mixed in one stream could not be read back.
  if (o.dump == "-" && o.report == "-") {
    error = "flags --dump - and --report -: only one of them can write to stdout";
    return std::nullopt;
  }
  if (o.headless && !o.record.empty()) {
    error = "flag --record belongs to the window (a headless run is already a replay of its --input)";
    return std::nullopt;
  }
  // A recording's header may give the run's length: checked again once it is read.
  const bool lengthFromRecording = !o.input.empty() && !o.frames && !o.seconds;
  // Checking now would apply the headless default of 600 and refuse --dump-at 900, although the
  // recording may run for 1000 frames.
  if (!lengthFromRecording && !o.CheckDumpFrames(error)) return std::nullopt;
  // The length is tested first because size() - 4 would wrap around for a shorter name, and
  // compare would throw. The match is case-sensitive, so "a.PNG" is refused.
  if (!o.screenshot.empty() && (o.screenshot.size() < 4 || o.screenshot.compare(o.screenshot.size() - 4, 4, ".png") != 0)) {
    error = "flag --screenshot: expected a file name ending in .png, found \"" + o.screenshot + "\"";
    return std::nullopt;
  }
  return o;
}
