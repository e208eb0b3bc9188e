#pragma once
// The per-level tables of the twelve upgrades: eleven entries each, indexed by the level 0 to 10.
// They are tuning data, read once from content/data/UpgradeTables.json (an object with one list per
// table, named as the members below). Level 0 of armor, the wing and side guns and the special
// weapons is "not bought" and holds 0.
#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>
#include <string>

class UpgradeTables {
 public:
  static constexpr int kLevels = 11;  // levels 0 to 10
  template <class T>
  using Table = std::array<T, kLevels>;

  Table<int> healthValues{};
  Table<int> armorValues{};
  Table<int> mainGunDamageValues{};
  Table<int> wingGunDamageValues{};
  Table<int> sideGunDamageValues{};
  Table<float> magnetDurationValues{};  // seconds
  Table<float> shieldDurationValues{};  // seconds
  Table<float> doubleStarsDurationValues{};  // seconds
  Table<int> bombDamageValues{};
  Table<int> laserDamageValues{};
  Table<int> teslaDamageValues{};
  Table<int> bladesDamageValues{};

  // The entry for an upgrade level; a level outside 0 to 10 reads as the nearest one.
  template <class T>
  static T At(const Table<T>& table, int level) {
    return table[size_t(std::clamp(level, 0, kLevels - 1))];
  }

  // The content file, relative to the content root.
  static constexpr const char* kResource = "data/UpgradeTables.json";

  // Throws engine::ContentError naming file and the JSON pointer of the bad value.
  static UpgradeTables Load(const std::string& file);
  static UpgradeTables FromJson(const nlohmann::json& doc, const std::string& file);
};
