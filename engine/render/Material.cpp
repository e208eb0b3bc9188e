/*
 * Keeps a material's named values in small lists searched from the front, and converts the whole
 * material to and from JSON. The getters and setters share two templates, so offsets and floats
 * follow the same rules. Read fills the lists through the same setters that game code uses.
 */
#include "engine/render/Material.h"

namespace engine {
namespace {

// The pointer leads into the list, so it holds only until an append moves the elements.
template <class V>
const V* FindNamed(const std::vector<std::pair<std::string, V>>& list, std::string_view name) {
  for (const auto& [n, v] : list)
    if (n == name) return &v;
  return nullptr;
}

// Overwrites a known name in place and appends otherwise, so names set this way stay unique.
template <class V>
void SetNamed(std::vector<std::pair<std::string, V>>& list, std::string_view name, V value) {
  for (auto& [n, v] : list)
    if (n == name) {
      v = value;
      return;
    }
  list.emplace_back(std::string(name), value);
}

}  // namespace

Vector2 Material::GetTextureOffset(std::string_view texture) const {
  const Vector2* v = FindNamed(textureOffsets, texture);
  return v ? *v : Vector2{};
}
void Material::SetTextureOffset(std::string_view texture, Vector2 offset) { SetNamed(textureOffsets, texture, offset); }

float Material::GetFloat(std::string_view name) const {
  const float* v = FindNamed(floats, name);
  return v ? *v : 0.0f;
}
void Material::SetFloat(std::string_view name, float value) { SetNamed(floats, name, value); }
bool Material::HasFloat(std::string_view name) const { return FindNamed(floats, name) != nullptr; }

void FieldCodec<Material>::Read(Material& m, const nlohmann::json& j, LoadContext& c) {
  if (!j.is_object()) c.Expected("a material {\"shader\", \"textureOffsets\", \"floats\"}", DescribeJson(j));
  // Reset first, so keys left out of the JSON get the defaults and not the values m held before.
  m = Material{};
  std::string base = c.pointer;
  for (const auto& [key, value] : j.items()) {
    // The pointer follows the value being read, as in base + "/floats/_StartSeed", so that errors
    // can name the place. It is rebuilt from base for each key and put back at the end for the
    // caller.
    c.pointer = base + "/" + key;
    if (key == "shader") {
      FieldCodec<std::string>::Read(m.shader, value, c);
    } else if (key == "textureOffsets" || key == "floats") {
      if (!value.is_object()) c.Expected("an object of names", DescribeJson(value));
      std::string listBase = c.pointer;
      for (const auto& [name, v] : value.items()) {
        c.pointer = listBase + "/" + name;
        if (key == "floats") {
          float f;
          FieldCodec<float>::Read(f, v, c);
          m.SetFloat(name, f);
        } else {
          Vector2 o;
          FieldCodec<Vector2>::Read(o, v, c);
          m.SetTextureOffset(name, o);
        }
      }
    } else {
      c.Fail("unknown material key \"" + key + "\" (expected shader, textureOffsets, floats)");
    }
  }
  c.pointer = base;
}

// All three keys are written even when empty. The JSON object sorts its names, so the lists' order
// is not kept.
nlohmann::json FieldCodec<Material>::Write(const Material& m) {
  nlohmann::json j = nlohmann::json::object();
  j["shader"] = m.shader;
  nlohmann::json offsets = nlohmann::json::object(), floats = nlohmann::json::object();
  for (const auto& [n, v] : m.textureOffsets) offsets[n] = FieldCodec<Vector2>::Write(v);
  for (const auto& [n, v] : m.floats) floats[n] = v;
  j["textureOffsets"] = offsets;
  j["floats"] = floats;
  return j;
}

}  // namespace engine
