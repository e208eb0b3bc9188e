#pragma once
// Which collision layers may touch, from the "collisions" section of content/layers.json:
//
//   "collisions": {
//     "Player": ["EnemyPlane", "EnemyBullet", "Collectable"],
//     "PlayerBullet": ["EnemyPlane"],
//     ...
//   }
//
// Each key is a layer name; its list names the layers it touches. A pair touches when either side
// lists the other (the table is symmetric), and a layer lists itself to touch its own kind. Pairs
// named nowhere never touch. Without a "collisions" section every pair touches.
// At most 32 layers, so a set of layers fits one mask bit per layer.
#include <array>
#include <cstdint>
#include <string>

namespace engine {

class LayerCollisions {
 public:
  static constexpr int kMaxLayers = 32;

  // Reads <contentDir>/layers.json (after Layers::Load); throws ContentError on a bad section.
  static void Load(const std::string& contentDir);
  static void TouchAll();                  // every pair touches (no table)
  static void Set(int a, int b, bool touch);  // for tests and tools; keeps the table symmetric

  static bool Touch(int a, int b) { return Valid(a) && Valid(b) && (masks_[a] >> b & 1u); }
  // The layers that layer touches, one bit per layer index (0 for an index out of range).
  static uint32_t Mask(int layer) { return Valid(layer) ? masks_[layer] : 0; }

 private:
  static bool Valid(int layer) { return layer >= 0 && layer < kMaxLayers; }
  static constexpr std::array<uint32_t, kMaxLayers> kAll = [] {
    std::array<uint32_t, kMaxLayers> a{};
    a.fill(~0u);
    return a;
  }();
  static inline std::array<uint32_t, kMaxLayers> masks_ = kAll;  // read on every pair test
};

}  // namespace engine
