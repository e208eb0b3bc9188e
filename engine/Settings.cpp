#include "engine/Settings.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/Clock.h"
#include "engine/Log.h"

namespace engine {
namespace fs = std::filesystem;
namespace {
std::string filePath;  // empty: memory only

bool WriteAll(int fd, const std::string& data) {
  size_t done = 0;
  while (done < data.size()) {
    ssize_t n = ::write(fd, data.data() + done, data.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += size_t(n);
  }
  return true;
}

void MoveAside(const std::string& path, const std::string& why) {
  std::string aside = path + ".corrupt-" + std::to_string(Clock::Now().ToSeconds());
  std::error_code ec;
  fs::rename(path, aside, ec);
  if (ec)
    Log::Warning("settings file " + path + " is unreadable (" + why + ") and could not be moved to " + aside +
                 ": " + ec.message() + "; starting with empty settings");
  else
    Log::Warning("settings file " + path + " is unreadable (" + why + "); kept as " + aside +
                 "; starting with empty settings");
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
  if (!fs::exists(filePath, ec)) return;
  std::ifstream in(filePath, std::ios::binary);
  std::stringstream buf;
  buf << in.rdbuf();
  nlohmann::json doc = nlohmann::json::parse(buf.str(), nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) {
    MoveAside(filePath, doc.is_discarded() ? "not valid JSON" : "not a JSON object");
    return;
  }
  for (auto& [key, v] : doc.items()) {
    if (v.is_number_integer() && v.get<long long>() >= INT32_MIN && v.get<long long>() <= INT32_MAX) {
      Values()[key] = v.get<int>();
    } else if (v.is_string()) {
      Values()[key] = v.get<std::string>();
    } else {
      Values().clear();
      MoveAside(filePath, "key \"" + key + "\" is neither a 32-bit integer nor a string");
      return;
    }
  }
}

bool Settings::HasKey(const std::string& key) { return Values().count(key) != 0; }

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
  std::string data = doc.dump(2) + "\n";
  fs::path target(filePath);
  std::error_code ec;
  fs::create_directories(target.parent_path(), ec);
  std::string tmp = filePath + ".tmp";
  int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  bool ok = fd >= 0 && WriteAll(fd, data) && ::fsync(fd) == 0;
  int err = errno;
  if (fd >= 0) ::close(fd);
  // Rename over the old file only once the new one is safely on disk.
  if (ok && ::rename(tmp.c_str(), filePath.c_str()) != 0) { ok = false; err = errno; }
  if (!ok) {
    ::unlink(tmp.c_str());
    Log::Warning("could not write settings file " + filePath + ": " + std::strerror(err));
    return false;
  }
  int dirFd = ::open(target.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dirFd >= 0) { ::fsync(dirFd); ::close(dirFd); }
  return true;
}

}  // namespace engine
