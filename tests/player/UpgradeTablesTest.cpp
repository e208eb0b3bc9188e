/*
 * Checks the upgrade tables read from JSON. The shipped file must load with the expected values,
 * and a copy spoiled in one place must be refused with an error pointing to that place. The bad
 * cases start from the shipped file too, so the one change is the only thing that can be refused.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "engine/Content.h"
#include "engine/LoadContext.h"
#include "game/player/UpgradeTables.h"

using nlohmann::json;

namespace {

json RealTables() { return engine::Content::ReadJsonFile(std::string(ZORVIK_CONTENT_DIR) + "/" + UpgradeTables::kResource); }

TEST(UpgradeTables, TheShippedFileLoads) {
  UpgradeTables t = UpgradeTables::Load(std::string(ZORVIK_CONTENT_DIR) + "/" + UpgradeTables::kResource);
  EXPECT_EQ(t.healthValues[10], 2000);
  EXPECT_EQ(t.sideGunDamageValues, t.wingGunDamageValues);
  EXPECT_EQ(t.shieldDurationValues, t.magnetDurationValues);
  EXPECT_EQ(t.bladesDamageValues[10], 600);
}

TEST(UpgradeTables, BadDataNamesTheFileAndThePlace) {
  struct Case {
    const char* what;
    void (*spoil)(json&);
    const char* expected;  // part of the message after the file name
  };
  // Erasing index 10 leaves 10 entries, one short of 11. The misspelt case adds a table and keeps
  // the right one, so the error must come from the unknown name and not from a missing table.
  const Case cases[] = {
      {"table missing", [](json& d) { d.erase("armorValues"); }, "at /armorValues: missing table"},
      {"too short", [](json& d) { d["laserDamageValues"].erase(10); }, "at /laserDamageValues: expected 11 entries"},
      {"not a list", [](json& d) { d["bombDamageValues"] = 5; }, "at /bombDamageValues: expected a list"},
      {"fraction in a whole-number table", [](json& d) { d["mainGunDamageValues"][3] = 12.5; },
       "at /mainGunDamageValues/3: expected a whole number"},
      {"text in a duration table", [](json& d) { d["shieldDurationValues"][0] = "4"; },
       "at /shieldDurationValues/0: expected a number of seconds"},
      {"negative damage", [](json& d) { d["teslaDamageValues"][2] = -1; }, "at /teslaDamageValues/2"},
      {"no health at a level", [](json& d) { d["healthValues"][0] = 0; }, "at /healthValues/0: expected a whole number from 1"},
      {"misspelt table", [](json& d) { d["helthValues"] = d["healthValues"]; }, "at /helthValues: unknown table"},
  };
  for (const Case& c : cases) {
    // Read anew for each case, so the damage of one does not add to the next.
    json doc = RealTables();
    c.spoil(doc);
    try {
      UpgradeTables::FromJson(doc, "tables.json");
      ADD_FAILURE() << c.what << ": accepted";
    } catch (const engine::ContentError& e) {
      std::string msg = e.what();
      // With a start position of 0, rfind can match only at the very beginning, so 0 means the
      // message opens with the file name.
      EXPECT_EQ(msg.rfind("tables.json", 0), 0u) << c.what << ": " << msg;
      EXPECT_NE(msg.find(c.expected), std::string::npos) << c.what << ": " << msg;
    }
  }
}

}  // namespace
