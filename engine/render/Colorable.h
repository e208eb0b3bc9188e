#pragma once
// Anything with a colour that animations can drive (sprites, images, text labels).
#include "engine/Math.h"

namespace engine {

class Colorable {
 public:
  virtual ~Colorable() = default;
  virtual Color GetColor() const = 0;
  virtual void SetColor(Color c) = 0;
};

}  // namespace engine
