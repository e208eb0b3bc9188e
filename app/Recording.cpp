/*
 * Writes a live run as a text script and prepares the options and settings that replay it. On the
 * recording side Open writes the header, the event methods add one line each, and Finish adds the
 * length, closes the script and writes the hash file beside it. On the replay side ApplyHeader
 * fills gaps in the options, and LoadStartSettings puts the stored keys in place. The event
 * methods do nothing while no file is open, so callers need not check first.
 */
#include "app/Recording.h"

#include <charconv>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "app/Launcher.h"
#include "engine/Clock.h"
#include "engine/Random.h"
#include "engine/Settings.h"
#include "engine/input/InputScript.h"
#include "game/menus/LocalAdService.h"

#ifndef ZORVIK_VERSION
#define ZORVIK_VERSION "unknown"
#endif

using namespace engine;

namespace {
// Succeeds only when the whole text is the number: "12x" stops at the x and fails, as do an empty
// text and a leading space.
template <class T>
bool Number(const std::string& text, T& out) {
  auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return !text.empty() && ec == std::errc() && p == text.data() + text.size();
}

[[noreturn]] void Bad(const std::string& file, const std::string& key, const std::string& problem) {
  throw Launcher::Error(Launcher::kBadUsage, "bad recording " + file + ": header field \"" + key + "\": " + problem);
}
}  // namespace

const char* Recording::Version() { return ZORVIK_VERSION; }

void Recording::ApplyHeader(Options& o) {
  InputScript script = [&] {
    try {
      return InputScript::Load(o.input);
    } catch (const InputScriptError& e) {
      throw Launcher::Error(Launcher::kBadUsage, std::string("bad input script: ") + e.what());
    }
  }();
  // A script without a header is a plain input script and leaves the options as the flags set
  // them.
  if (script.Headers().empty()) return;
  const std::string file = o.input;
  auto field = [&](const char* key) { return script.Header(key); };

  if (std::string v = field("version"); !v.empty() && v != Version())
    std::fprintf(stderr, "zorvik: warning: %s was recorded by build %s; this is %s, so the run may differ\n",
                 file.c_str(), v.c_str(), Version());
  if (std::string v = field("seed"); !v.empty() && !o.seed) {
    unsigned long long seed;
    if (!Number(v, seed)) Bad(file, "seed", "expected a whole number, found \"" + v + "\"");
    o.seed = seed;
  }
  // The stage from the header is filled in after this test, so o.stage here can only come from the
  // caller; a header with both fields sets both.
  if (std::string v = field("scene"); !v.empty() && o.scene.empty() && !o.stage) o.scene = v;
  if (std::string v = field("stage"); !v.empty() && !o.stage) {
    int stage;
    if (!Number(v, stage) || stage < 1) Bad(file, "stage", "expected a stage number from 1, found \"" + v + "\"");
    o.stage = stage;
  }
  if (std::string v = field("now"); !v.empty() && !o.now) {
    o.now = DateTime::FromText(v);
    if (!o.now) Bad(file, "now", "expected \"MM/dd/yyyy HH:mm:ss\", found \"" + v + "\"");
  }
  // Either way of giving a length, frames or seconds, overrules the recorded one.
  if (std::string v = field("frames"); !v.empty() && !o.frames && !o.seconds) {
    long long frames;
    if (!Number(v, frames) || frames < 0) Bad(file, "frames", "expected a whole number, found \"" + v + "\"");
    o.frames = frames;
  }
  // These two can only be switched on by the header; a flag that is already set stays set.
  if (field("adCards") == "1") o.adCards = true;
  if (field("invulnerable") == "1") o.invulnerable = true;
  o.startSettings = field("settings");  // a replay starts from the store the recording did
}

void Recording::LoadStartSettings(const std::string& text, const std::string& file) {
  // With exceptions off, broken or empty text gives a discarded value, which is no object and so
  // ends in the same error as a wrong type.
  nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
  if (!j.is_object()) Bad(file, "settings", "expected a JSON object of the stored keys");
  // Must come before the first Set call, or the replay's keys would go to the player's store.
  Settings::UseMemoryOnly();
  for (const auto& [key, value] : j.items()) {
    if (value.is_number_integer()) Settings::SetInt(key, value.get<int>());
    else if (value.is_string()) Settings::SetString(key, value.get<std::string>());
    else Bad(file, "settings", "key \"" + key + "\" is neither an integer nor a string");
  }
}

std::string Recording::ReadHash(const std::string& recording) {
  // When the file cannot be opened both reads fail and the hash stays empty.
  std::ifstream in(recording + ".hash");
  long long frames = 0;
  std::string hash;
  in >> frames >> hash;
  return hash;
}

// Reached with an open file only when Finish never ran; the script then lacks its frames line.
InputRecorder::~InputRecorder() {
  if (out_) std::fclose(out_);
}

void InputRecorder::Open(const std::string& file, const Options& o) {
  out_ = std::fopen(file.c_str(), "w");
  if (!out_) throw Launcher::Error(Launcher::kFailed, "cannot write the recording to " + file);
  file_ = file;
  nlohmann::json settings = nlohmann::json::object();
  for (const auto& [key, value] : Settings::All()) {
    if (const int* i = std::get_if<int>(&value)) settings[key] = *i;
    else settings[key] = std::get<std::string>(value);
  }
  std::fprintf(out_, "# zorvik recording: replay with zorvik --headless --input %s --report -\n", file.c_str());
  std::fprintf(out_, "#@ version %s\n", Recording::Version());
  // The seed in use rather than the one in the options, which may be unset.
  std::fprintf(out_, "#@ seed %llu\n", (unsigned long long)Random::CurrentSeed());
  if (o.stage) std::fprintf(out_, "#@ stage %d\n", *o.stage);
  if (!o.scene.empty()) std::fprintf(out_, "#@ scene %s\n", o.scene.c_str());
  std::fprintf(out_, "#@ now %s\n", Clock::Now().ToText().c_str());
  if (LocalAdService::showCards) std::fprintf(out_, "#@ adCards 1\n");
  if (o.invulnerable) std::fprintf(out_, "#@ invulnerable 1\n");
  // dump() without an indent stays on one line and escapes line breaks inside strings, which a
  // header line needs.
  std::fprintf(out_, "#@ settings %s\n", settings.dump().c_str());
}

// Positions round-trip: %.9g writes every float exactly.
void InputRecorder::Down(uint64_t frame, Vector2 at) {
  if (!out_) return;
  if (held_) return Move(frame, at);  // a press while held only moves the pointer
  held_ = true;
  last_ = at;
  moved_ = true;
  std::fprintf(out_, "%llu down %.9g %.9g\n", (unsigned long long)frame, at.x, at.y);
}

void InputRecorder::Move(uint64_t frame, Vector2 at) {
  // moved_ tells whether last_ holds a real place. Without it a first move to 0,0 would look like
  // a repeat and be lost.
  if (!out_ || (moved_ && at.x == last_.x && at.y == last_.y)) return;
  last_ = at;
  moved_ = true;
  std::fprintf(out_, "%llu move %.9g %.9g\n", (unsigned long long)frame, at.x, at.y);
}

void InputRecorder::Up(uint64_t frame) {
  if (!out_ || !held_) return;  // the game ignores a release it never saw pressed
  held_ = false;
  std::fprintf(out_, "%llu up\n", (unsigned long long)frame);
}

void InputRecorder::Back(uint64_t frame) {
  if (out_) std::fprintf(out_, "%llu back\n", (unsigned long long)frame);
}

void InputRecorder::Pause(uint64_t frame, bool paused) {
  if (out_) std::fprintf(out_, "%llu %s\n", (unsigned long long)frame, paused ? "pause" : "resume");
}

void InputRecorder::ScreenSize(uint64_t frame, int width, int height) {
  // The stored size starts at 0 by 0, so the first real size is written and later ones only on a
  // change.
  if (!out_ || (width == width_ && height == height_)) return;
  width_ = width;
  height_ = height;
  std::fprintf(out_, "%llu screen %d %d\n", (unsigned long long)frame, width, height);
}

void InputRecorder::Wheel(uint64_t frame, float notches) {
  if (out_ && notches != 0) std::fprintf(out_, "%llu wheel %.9g\n", (unsigned long long)frame, notches);
}

void InputRecorder::Finish(uint64_t frames, const std::string& hash) {
  if (!out_) return;
  std::fprintf(out_, "#@ frames %llu\n", (unsigned long long)frames);
  // Closing flushes the buffer, so a full disk may show only here. The pointer is cleared before
  // the throw below, which keeps the destructor from closing the file twice.
  const bool ok = std::fclose(out_) == 0;
  out_ = nullptr;
  std::ofstream h(file_ + ".hash");
  h << frames << " " << hash << "\n";
  if (!ok || !h) throw Launcher::Error(Launcher::kFailed, "cannot finish the recording " + file_);
}
