// The settings loader: every readable key of the file is kept with its value; what it sets aside
// is kept byte for byte beside the file; once flushed, the store reloads the same without a word.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/Log.h"
#include "engine/Settings.h"

namespace fs = std::filesystem;
using engine::Log;
using engine::Settings;

namespace {
// In memory where the machine has it: every run writes files, and settings flushes sync them.
fs::path ScratchBase() {
  std::error_code ec;
  return fs::is_directory("/dev/shm", ec) ? fs::path("/dev/shm") : fs::temp_directory_path();
}

[[noreturn]] void Broken(const char* what) {
  std::fprintf(stderr, "property broken: %s\n", what);
  std::abort();
}

std::string Slurp(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

struct Scratch {
  fs::path dir = ScratchBase() / ("zorvik-fuzz-settings-" + std::to_string(::getpid()));
  Scratch() { fs::create_directories(dir); }
  ~Scratch() {
    std::error_code ec;
    fs::remove_all(dir, ec);
  }
};

const fs::path& Dir() {
  static Scratch scratch;
  return scratch.dir;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Log::Silence();
  const fs::path& dir = Dir();
  for (auto& e : fs::directory_iterator(dir)) fs::remove_all(e.path());
  std::string input(reinterpret_cast<const char*>(data), size);
  std::ofstream(dir / "settings.json", std::ios::binary) << input;

  Log::StartCapture();
  Settings::Open(dir.string());
  bool warned = !Log::Captured().empty();

  // Every key the file holds readably is in the store, as it stands.
  nlohmann::json doc = nlohmann::json::parse(input, nullptr, false);
  if (!doc.is_discarded() && doc.is_object())
    for (auto& [key, v] : doc.items()) {
      if (v.is_string() && Settings::GetString(key, "\x02 none") != v.get<std::string>()) Broken("a string key lost");
      bool small = v.is_number_unsigned() ? v.get<unsigned long long>() <= INT32_MAX
                                          : v.is_number_integer() && v.get<long long>() >= INT32_MIN &&
                                                v.get<long long>() <= INT32_MAX;
      if (small && (!Settings::HasKey(key) || Settings::GetInt(key, 1) != v.get<int>() ||
                    Settings::GetInt(key, 2) != v.get<int>()))
        Broken("an integer key lost or changed");
      if (!small && !v.is_string() && Settings::HasKey(key)) Broken("an unreadable value taken in");
    }

  // Whatever was set aside is the whole original, once.
  int copies = 0;
  for (auto& e : fs::directory_iterator(dir))
    if (e.path().filename().string().rfind("settings.json.corrupt-", 0) == 0) {
      ++copies;
      if (Slurp(e.path()) != input) Broken("a set-aside copy that is not the original file");
    }
  if (copies != (warned ? 1 : 0)) Broken("a warning without its copy, or a copy without a warning");

  if (!Settings::Flush()) Broken("a flush into a good folder failed");
  std::string first = Slurp(dir / "settings.json");
  Log::StartCapture();
  Settings::Open(dir.string());
  if (!Log::Captured().empty()) Broken("a flushed store that does not reload cleanly");
  if (!Settings::Flush()) Broken("a second flush failed");
  if (Slurp(dir / "settings.json") != first) Broken("a store that reloads different");
  Log::StopCapture();
  return 0;
}
