/*
 * Turns a JSON document into a filled UpgradeTables value, or throws ContentError at the first
 * problem met. Load reads the file and hands it to FromJson, which refuses unknown keys and then
 * lets a Reader fetch the tables one by one. List checks that a table is present and has the right
 * shape, and Ints or Floats check and convert its entries. A failure leaves by exception, so a
 * half-filled result is never returned.
 */
#include "game/player/UpgradeTables.h"

#include <cmath>
#include <cstdint>
#include <initializer_list>

#include "engine/Content.h"
#include "engine/FieldCodec.h"
#include "engine/LoadContext.h"

using engine::ContentError;
using nlohmann::json;

namespace {

// Holds references only, so the document and the file name must outlive it; FromJson uses it
// within a single call.
struct Reader {
  const json& doc;
  const std::string& file;

  const json& List(const std::string& key) const {
    auto it = doc.find(key);
    if (it == doc.end()) throw ContentError(file, "/" + key, "missing table");
    if (!it->is_array()) throw ContentError(file, "/" + key, "expected a list, found " + engine::DescribeJson(*it));
    // The exact length is what lets Ints and Floats index the list up to kLevels without a bounds
    // check.
    if (it->size() != UpgradeTables::kLevels)
      throw ContentError(file, "/" + key,
                         "expected " + std::to_string(UpgradeTables::kLevels) + " entries (levels 0 to 10), found " +
                             std::to_string(it->size()));
    return *it;
  }

  // minimum: health must stay above 0 because the health bar divides by it.
  void Ints(const std::string& key, UpgradeTables::Table<int>& out, int minimum = 0) const {
    const json& list = List(key);
    for (int i = 0; i < UpgradeTables::kLevels; ++i) {
      const json& v = list[size_t(i)];
      // The type test comes first, so 3.0 or a string is refused before any conversion. Reading as
      // long long lets 2147483648 be seen as too large instead of being narrowed to an int.
      bool ok = v.is_number_integer() && v.get<long long>() >= minimum && v.get<long long>() <= INT32_MAX;
      if (!ok)
        throw ContentError(file, "/" + key + "/" + std::to_string(i),
                           "expected a whole number from " + std::to_string(minimum) + ", found " +
                               engine::DescribeJson(v));
      out[size_t(i)] = v.get<int>();
    }
  }

  void Floats(const std::string& key, UpgradeTables::Table<float>& out) const {
    const json& list = List(key);
    for (int i = 0; i < UpgradeTables::kLevels; ++i) {
      const json& v = list[size_t(i)];
      // Checked as a double before narrowing to float; 0 is accepted.
      if (!v.is_number() || !std::isfinite(v.get<double>()) || v.get<double>() < 0)
        throw ContentError(file, "/" + key + "/" + std::to_string(i),
                           "expected a number of seconds from 0, found " + engine::DescribeJson(v));
      out[size_t(i)] = v.get<float>();
    }
  }
};

}  // namespace

UpgradeTables UpgradeTables::Load(const std::string& file) { return FromJson(engine::Content::ReadJsonFile(file), file); }

UpgradeTables UpgradeTables::FromJson(const json& doc, const std::string& file) {
  if (!doc.is_object()) throw ContentError(file, "", "expected an object of tables, found " + engine::DescribeJson(doc));
  // A table read below must also be named here, or its key is refused before the reading starts.
  static const std::initializer_list<const char*> known = {
      "healthValues",         "armorValues",          "mainGunDamageValues",       "wingGunDamageValues",
      "sideGunDamageValues",  "magnetDurationValues", "shieldDurationValues",      "doubleStarsDurationValues",
      "bombDamageValues",     "laserDamageValues",    "teslaDamageValues",         "bladesDamageValues"};
  // Runs before the tables are read, so a misspelt name is reported under its own spelling and not
  // as a missing table.
  for (auto& [key, v] : doc.items()) {
    bool isKnown = false;
    for (const char* k : known) isKnown = isKnown || key == k;
    if (!isKnown) throw ContentError(file, "/" + key, "unknown table \"" + key + "\"");
  }
  Reader r{doc, file};
  UpgradeTables t;
  r.Ints("healthValues", t.healthValues, 1);
  r.Ints("armorValues", t.armorValues);
  r.Ints("mainGunDamageValues", t.mainGunDamageValues);
  r.Ints("wingGunDamageValues", t.wingGunDamageValues);
  r.Ints("sideGunDamageValues", t.sideGunDamageValues);
  r.Floats("magnetDurationValues", t.magnetDurationValues);
  r.Floats("shieldDurationValues", t.shieldDurationValues);
  r.Floats("doubleStarsDurationValues", t.doubleStarsDurationValues);
  r.Ints("bombDamageValues", t.bombDamageValues);
  r.Ints("laserDamageValues", t.laserDamageValues);
  r.Ints("teslaDamageValues", t.teslaDamageValues);
  r.Ints("bladesDamageValues", t.bladesDamageValues);
  return t;
}
