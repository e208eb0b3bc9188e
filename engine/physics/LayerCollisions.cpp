#include "engine/physics/LayerCollisions.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>

#include "engine/FieldCodec.h"
#include "engine/Layers.h"
#include "engine/LoadContext.h"

namespace engine {

uint32_t* LayerCollisions::Masks() {
  struct Table {
    uint32_t masks[kMaxLayers];
    Table() { std::fill(std::begin(masks), std::end(masks), ~0u); }
  };
  static Table table;
  return table.masks;
}

void LayerCollisions::TouchAll() {
  uint32_t* m = Masks();
  for (int i = 0; i < kMaxLayers; ++i) m[i] = ~0u;
}

void LayerCollisions::Set(int a, int b, bool touch) {
  if (!Valid(a) || !Valid(b)) return;
  uint32_t* m = Masks();
  if (touch) {
    m[a] |= 1u << b;
    m[b] |= 1u << a;
  } else {
    m[a] &= ~(1u << b);
    m[b] &= ~(1u << a);
  }
}

void LayerCollisions::Load(const std::string& contentDir) {
  std::string file = contentDir + "/layers.json";
  TouchAll();
  std::ifstream in(file);
  if (!in) return;  // no file, no table
  nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
  LoadContext c(file, false);
  if (doc.is_discarded()) c.Fail("not valid JSON");
  if (int(Layers::Names().size()) > kMaxLayers) {
    c.pointer = "/layers";
    c.Fail("at most " + std::to_string(kMaxLayers) + " layers, found " + std::to_string(Layers::Names().size()));
  }
  if (!doc.is_object() || !doc.contains("collisions")) return;
  const auto& table = doc["collisions"];
  c.pointer = "/collisions";
  if (!table.is_object()) c.Expected("an object of layer name: [layer names]", DescribeJson(table));
  uint32_t* m = Masks();
  for (int i = 0; i < kMaxLayers; ++i) m[i] = 0;
  auto index = [&](const std::string& name) {
    int i = Layers::Index(name);
    if (i < 0) c.Fail("unknown layer \"" + name + "\" (not in \"layers\")");
    return i;
  };
  for (auto& [key, list] : table.items()) {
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
