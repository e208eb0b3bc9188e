#pragma once
// A sprite: a picture by name, tinted, in a rectangle of `size` world units (before the object's
// scale) centred on the object.
#include <cstdint>
#include <string>

#include "engine/render/Colorable.h"
#include "engine/render/Renderer.h"

namespace engine {

class SpriteRenderer : public Renderer, public Colorable {
 public:
  std::string sprite;   // picture name; the front end looks it up in content/sprites; empty draws nothing
  Color color;          // tint and alpha, white by default
  Vector2 size{1, 1};   // world units before scale; copying another renderer's sprite keeps this size
  bool flipX = false;
  bool flipY = false;
  // How a generated picture draws this name when the name says too little ("icon", "hazard",
  // "panel"...; the front end lists them); empty: picked from the name. Real art ignores it.
  std::string style;

  static void Describe(ClassBuilder<SpriteRenderer>& c);

  Color GetColor() const override { return color; }
  void SetColor(Color c) override { color = c; }
  bool WorldBounds(Vector2& min, Vector2& max) const override;

 private:
  // The last bounds and what they were made from; a copy starts without them.
  struct BoundsCache {
    bool valid = false;
    uint32_t poseGeneration = 0;
    Vector2 size, min, max;
    BoundsCache() = default;
    BoundsCache(const BoundsCache&) {}
    BoundsCache& operator=(const BoundsCache&) { return *this; }
  };
  mutable BoundsCache bounds_;
};

}  // namespace engine
