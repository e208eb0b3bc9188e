/*
 * Fills the table of layer masks that the pair tests read. Load resets it to all touching, then,
 * if the file has a collisions section, clears it and opens just the listed pairs through Set,
 * which writes both directions. Layer names must be loaded first, since indices come from them.
 */
#include "engine/physics/LayerCollisions.h"

#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/FieldCodec.h"
#include "engine/JsonReader.h"
#include "engine/Layers.h"
#include "engine/LoadContext.h"

namespace engine {

void LayerCollisions::TouchAll() { masks_ = kAll; }

void LayerCollisions::Set(int a, int b, bool touch) {
  if (!Valid(a) || !Valid(b)) return;
  if (touch) {
    // For layers 1 and 3, mask 1 gains 8 and mask 3 gains 2.
    masks_[a] |= 1u << b;
    masks_[b] |= 1u << a;
  } else {
    masks_[a] &= ~(1u << b);
    masks_[b] &= ~(1u << a);
  }
}

void LayerCollisions::Load(const std::string& contentDir) {
  std::string file = contentDir + "/layers.json";
  // Done before the early returns, so a table from an earlier load does not linger.
  TouchAll();
  std::error_code ec;
  if (!std::filesystem::exists(file, ec)) return;  // no file, no table
  nlohmann::json doc = JsonReader::ReadFile(file);
  LoadContext c(file, false);
  if (int(Layers::Names().size()) > kMaxLayers) {
    c.pointer = "/layers";
    c.Fail("at most " + std::to_string(kMaxLayers) + " layers, found " + std::to_string(Layers::Names().size()));
  }
  if (!doc.is_object() || !doc.contains("collisions")) return;
  const auto& table = doc["collisions"];
  c.pointer = "/collisions";
  if (!table.is_object()) c.Expected("an object of layer name: [layer names]", DescribeJson(table));
  masks_.fill(0);
  auto index = [&](const std::string& name) {
    int i = Layers::Index(name);
    if (i < 0) c.Fail("unknown layer \"" + name + "\" (not in \"layers\")");
    return i;
  };
  for (auto& [key, list] : table.items()) {
    // The pointer follows the entry being read, so an error names its place.
    c.pointer = "/collisions/" + key;
    int a = index(key);
    if (!list.is_array()) c.Expected("a list of layer names", DescribeJson(list));
    for (size_t k = 0; k < list.size(); ++k) {
      c.pointer = "/collisions/" + key + "/" + std::to_string(k);
      if (!list[k].is_string()) c.Expected("a layer name", DescribeJson(list[k]));
      Set(a, index(list[k].get<std::string>()), true);
    }
  }
}

}  // namespace engine
