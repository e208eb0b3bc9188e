#include "app/Options.h"

#include <charconv>
#include <cstring>

namespace {
template <class T>
bool ParseNumber(const std::string& text, T& out) {
  const char* end = text.data() + text.size();
  auto [p, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && p == end;
}
}  // namespace

const char* Options::Usage() {
  return "usage: zorvik [--headless] [options]\n"
         "  --headless            run without a window, as fast as the machine allows\n"
         "  --frames N            headless: stop after N frames of 1/60 s\n"
         "  --seconds S           headless: stop after S seconds of game time\n"
         "  --seed N              seed of the game's random numbers\n"
         "  --scene NAME          start in this scene instead of the build list's first\n"
         "  --data-dir DIR        where the settings store lives\n"
         "  --content DIR         the content folder\n"
         "  --report FILE         headless: write a JSON report at the end (- for stdout)\n"
         "  --help                this text\n";
}

std::optional<Options> Options::Parse(int argc, char** argv, std::string& error) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    std::string flag = argv[i];
    auto value = [&](std::string& out) {
      if (i + 1 >= argc) {
        error = "flag " + flag + " needs a value";
        return false;
      }
      out = argv[++i];
      return true;
    };
    std::string v;
    if (flag == "--headless") {
      o.headless = true;
    } else if (flag == "--help" || flag == "-h") {
      o.help = true;
    } else if (flag == "--frames") {
      long long n;
      if (!value(v)) return std::nullopt;
      if (!ParseNumber(v, n) || n < 0) {
        error = "flag --frames: expected a whole number of frames, found \"" + v + "\"";
        return std::nullopt;
      }
      o.frames = n;
    } else if (flag == "--seconds") {
      if (!value(v)) return std::nullopt;
      double s;
      if (!ParseNumber(v, s) || s < 0) {
        error = "flag --seconds: expected a number of seconds, found \"" + v + "\"";
        return std::nullopt;
      }
      o.seconds = s;
    } else if (flag == "--seed") {
      if (!value(v)) return std::nullopt;
      unsigned long long s;
      if (!ParseNumber(v, s)) {
        error = "flag --seed: expected a whole number, found \"" + v + "\"";
        return std::nullopt;
      }
      o.seed = s;
    } else if (flag == "--scene") {
      if (!value(o.scene)) return std::nullopt;
    } else if (flag == "--data-dir") {
      if (!value(o.dataDir)) return std::nullopt;
    } else if (flag == "--content") {
      if (!value(o.contentDir)) return std::nullopt;
    } else if (flag == "--report") {
      if (!value(o.report)) return std::nullopt;
    } else {
      error = "unknown flag " + flag + " (see --help)";
      return std::nullopt;
    }
  }
  return o;
}
