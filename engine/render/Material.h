#pragma once
// What a renderer draws with: a shader by name, texture offsets by texture name ("_MainTex") and
// float parameters by name ("_StartSeed"). Each renderer holds its own copy.
//
// In content, the renderer's "material" field:
//   {"shader": "Particles/Additive", "textureOffsets": {"_MainTex": [0, 0]}, "floats": {"_StartSeed": 0}}
// Every key is optional.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/FieldCodec.h"
#include "engine/Math.h"

namespace engine {

struct Material {
  std::string shader;  // empty: the front end's default sprite shader

  Vector2 GetTextureOffset(std::string_view texture) const;  // (0, 0) when never set
  void SetTextureOffset(std::string_view texture, Vector2 offset);
  Vector2 MainTextureOffset() const { return GetTextureOffset("_MainTex"); }
  void SetMainTextureOffset(Vector2 offset) { SetTextureOffset("_MainTex", offset); }

  float GetFloat(std::string_view name) const;  // 0 when never set
  void SetFloat(std::string_view name, float value);
  bool HasFloat(std::string_view name) const;

  // Few names per material: a list beats a map, and setting a known name never allocates.
  std::vector<std::pair<std::string, Vector2>> textureOffsets;
  std::vector<std::pair<std::string, float>> floats;
};

template <>
struct FieldCodec<Material> {
  static void Read(Material& m, const nlohmann::json& j, LoadContext& c);
  static nlohmann::json Write(const Material& m);
};

}  // namespace engine
