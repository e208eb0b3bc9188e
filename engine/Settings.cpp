#include "engine/Settings.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/Clock.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/TextExcerpt.h"

namespace engine {
namespace fs = std::filesystem;
namespace {
std::string filePath;  // empty: memory only

// Keeps the file's present content under a name of its own, "<path>.corrupt-<time>" (then -2, -3...
// within the same second), never over an earlier copy. A hard link when the folder allows it (the
// content stays whatever happens to path), else a fresh copy of text. The copy's name, or nothing
// with why set.
std::optional<std::string> KeepCopy(const std::string& path, const std::string* text, std::string& why) {
  std::string base = path + ".corrupt-" + std::to_string(Clock::Now().ToSeconds());
  for (int n = 1; n < 1000; ++n) {
    std::string aside = n == 1 ? base : base + "-" + std::to_string(n);
    if (::link(path.c_str(), aside.c_str()) == 0) return aside;
    if (errno == EEXIST) continue;
    if (!text) {
      why = std::strerror(errno);
      return std::nullopt;
    }
    int fd = ::open(aside.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0 && errno == EEXIST) continue;
    bool ok = fd >= 0 && Files::WriteAll(fd, *text) && ::fsync(fd) == 0;
    why = std::strerror(errno);
    if (fd >= 0) ::close(fd);
    if (ok) return aside;
    if (fd >= 0) ::unlink(aside.c_str());
    return std::nullopt;
  }
  why = "too many copies already";
  return std::nullopt;
}

// Nothing of the file is readable: it goes aside whole and the store starts empty.
void MoveAside(const std::string& path, const std::string* text, const std::string& problem) {
  std::string why;
  std::optional<std::string> aside = KeepCopy(path, text, why);
  if (!aside) {
    Log::Warning("settings file " + path + " is unreadable (" + problem + ") and could not be kept aside: " + why +
                 "; starting with empty settings");
    return;
  }
  ::unlink(path.c_str());
  Log::Warning("settings file " + path + " is unreadable (" + problem + "); kept as " + *aside +
               "; starting with empty settings");
}

std::string Describe(const nlohmann::json& v) {
  std::string text = v.dump();
  return TextExcerpt(text, 40);
}
}  // namespace

std::map<std::string, Settings::Value>& Settings::Values() {
  static std::map<std::string, Value> values;
  return values;
}

std::string Settings::DefaultDir() {
  if (const char* d = std::getenv("ZORVIK_DATA_DIR"); d && *d) return d;
  if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x) return std::string(x) + "/zorvik";
  if (const char* h = std::getenv("HOME"); h && *h) return std::string(h) + "/.local/share/zorvik";
  return ".zorvik";
}

const std::string& Settings::FilePath() { return filePath; }

void Settings::UseMemoryOnly() {
  filePath.clear();
  Values().clear();
}

void Settings::Open(const std::string& dirArg) {
  std::string dir = dirArg.empty() ? DefaultDir() : dirArg;
  filePath = dir + "/settings.json";
  Values().clear();
  std::error_code ec;
  if (!fs::exists(fs::symlink_status(filePath, ec))) return;
  if (fs::is_directory(filePath, ec)) {
    // Not ours to move: say so, and every save will say why it fails.
    Log::Warning("settings file " + filePath + " is a directory, not a file; starting with empty settings");
    return;
  }
  std::string text, problem;
  if (!Files::Read(filePath, text, problem)) {
    MoveAside(filePath, nullptr, "cannot be read: " + problem);
    return;
  }
  nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) {
    MoveAside(filePath, &text, doc.is_discarded() ? "not valid JSON" : "not a JSON object");
    return;
  }
  std::string unreadable;
  for (auto& [key, v] : doc.items()) {
    // Positive numbers come as unsigned: compared as such, 2^64 - 1 cannot pass for -1.
    bool isInt = v.is_number_unsigned() ? v.get<unsigned long long>() <= INT32_MAX
                                        : v.is_number_integer() && v.get<long long>() >= INT32_MIN &&
                                              v.get<long long>() <= INT32_MAX;
    if (isInt) Values()[key] = v.get<int>();
    else if (v.is_string()) Values()[key] = v.get<std::string>();
    else unreadable += std::string(unreadable.empty() ? "" : ", ") + "\"" + TextExcerpt(key, 40) + "\" (" + Describe(v) + ")";
  }
  if (unreadable.empty()) return;
  // The readable keys stay; the whole file is kept beside it before the store is written back without
  // the rest.
  std::string why;
  std::optional<std::string> aside = KeepCopy(filePath, &text, why);
  std::string what = "settings file " + filePath + ": set aside " + unreadable +
                     ", neither a 32-bit integer nor a string; the other keys are kept";
  if (!aside) {
    Log::Warning(what + "; the file could not be copied aside (" + why + ") and is left as it is");
    return;
  }
  Log::Warning(what + "; the whole file is kept as " + *aside);
  (void)Flush();  // a failed write has warned; the file is left as it was
}

bool Settings::HasKey(const std::string& key) { return Values().count(key) != 0; }

bool Settings::HoldsString(const std::string& key) {
  auto it = Values().find(key);
  return it != Values().end() && std::holds_alternative<std::string>(it->second);
}

int Settings::GetInt(const std::string& key, int fallback) {
  auto it = Values().find(key);
  if (it == Values().end() || !std::holds_alternative<int>(it->second)) return fallback;
  return std::get<int>(it->second);
}

std::string Settings::GetString(const std::string& key, const std::string& fallback) {
  auto it = Values().find(key);
  if (it == Values().end() || !std::holds_alternative<std::string>(it->second)) return fallback;
  return std::get<std::string>(it->second);
}

void Settings::SetInt(const std::string& key, int value) { Values()[key] = value; }
void Settings::SetString(const std::string& key, const std::string& value) { Values()[key] = value; }
void Settings::DeleteKey(const std::string& key) { Values().erase(key); }
void Settings::DeleteAll() { Values().clear(); }

bool Settings::Flush() {
  if (filePath.empty()) return true;
  nlohmann::json doc = nlohmann::json::object();
  for (auto& [key, v] : Values()) {
    if (std::holds_alternative<int>(v)) doc[key] = std::get<int>(v);
    else doc[key] = std::get<std::string>(v);
  }
  std::string data = doc.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
  std::string problem;
  if (!Files::WriteAtomically(filePath, data, problem)) {
    Log::Warning("could not write settings file " + filePath + ": " + problem);
    return false;
  }
  return true;
}

}  // namespace engine
