#pragma once
// The persistent key-value store: integers and strings by key, one JSON file in the user's data folder.
// Writes stay in memory until Flush(), which replaces the file atomically.
#include <map>
#include <string>
#include <variant>

namespace engine {

class Settings {
 public:
  // Opens the store in dir (empty: $ZORVIK_DATA_DIR, else $XDG_DATA_HOME/zorvik, else ~/.local/share/zorvik).
  // A file that cannot be read at all is moved aside and the store starts empty. Keys whose values are
  // neither 32-bit integers nor strings are left out, with a warning naming them; the whole file is
  // then kept beside it and the store rewritten with the readable keys.
  static void Open(const std::string& dir = "");
  static std::string DefaultDir();
  static const std::string& FilePath();

  static bool HasKey(const std::string& key);
  static bool HoldsString(const std::string& key);  // present, and text rather than an integer
  static int GetInt(const std::string& key, int fallback = 0);
  static std::string GetString(const std::string& key, const std::string& fallback = "");
  static void SetInt(const std::string& key, int value);
  static void SetString(const std::string& key, const std::string& value);
  static void DeleteKey(const std::string& key);
  static void DeleteAll();
  // Writes the store; false (and a warning naming the file) when it could not be written.
  [[nodiscard]] static bool Flush();

  // Tests: an empty store that never touches the disk.
  static void UseMemoryOnly();

  using Value = std::variant<int, std::string>;
  // Every key and value, sorted by key (a recording keeps the store it started from).
  static const std::map<std::string, Value>& All() { return Values(); }

 private:
  static std::map<std::string, Value>& Values();
};

}  // namespace engine
