/*
 * Holds one process-wide list of names in which a name's position is its layer number. Load checks
 * the file entry by entry and calls SetNames only once everything is valid, so a throw leaves the
 * previous table untouched. Index and Name translate between names and numbers using that list.
 */
#include "engine/Layers.h"

#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/FieldCodec.h"
#include "engine/JsonReader.h"
#include "engine/LoadContext.h"

namespace engine {
namespace {
std::vector<std::string>& Table() {
  static std::vector<std::string> names{"Default"};
  return names;
}
}  // namespace

void Layers::SetNames(std::vector<std::string> names) {
  // Keeps "Default" at 0: {"Wall", "Coin"} becomes {"Default", "Wall", "Coin"}, making Wall 1. A
  // list already starting with it is not shifted.
  if (names.empty() || names[0] != "Default") names.insert(names.begin(), "Default");
  Table() = std::move(names);
}

void Layers::Load(const std::string& contentDir) {
  std::string file = contentDir + "/layers.json";
  std::error_code ec;
  if (!std::filesystem::exists(file, ec)) return;  // no table: only "Default"
  nlohmann::json doc = JsonReader::ReadFile(file);
  LoadContext c(file, false);
  c.pointer = "/layers";
  // Expected() throws, so the loop below always has an array.
  if (!doc.is_object() || !doc.contains("layers") || !doc["layers"].is_array())
    c.Expected("a list of layer names", doc.is_object() && doc.contains("layers") ? DescribeJson(doc["layers"]) : "nothing");
  std::vector<std::string> names;
  for (size_t i = 0; i < doc["layers"].size(); ++i) {
    c.pointer = "/layers/" + std::to_string(i);
    const auto& v = doc["layers"][i];
    if (!v.is_string()) c.Expected("a layer name", DescribeJson(v));
    names.push_back(v.get<std::string>());
  }
  SetNames(std::move(names));
}

int Layers::Index(const std::string& name) {
  const auto& t = Table();
  // With duplicate names, the lowest index wins.
  for (size_t i = 0; i < t.size(); ++i)
    if (t[i] == name) return int(i);
  return -1;
}
const std::string& Layers::Name(int index) {
  static const std::string unknown = "?";
  return index >= 0 && index < int(Table().size()) ? Table()[index] : unknown;
}
const std::vector<std::string>& Layers::Names() { return Table(); }

}  // namespace engine
