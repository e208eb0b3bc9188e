#pragma once
// A picture filling its object's rectangle (RectTransform; a 1 x 1 box without one). A filled image
// shows only the part `fillAmount` of it, from the left (horizontal) or from the bottom (vertical):
// the health and progress bars.
#include <string>

#include "engine/Component.h"
#include "engine/ClassBuilderFwd.h"
#include "engine/Math.h"
#include "engine/render/Colorable.h"

namespace engine {

class Image : public Component, public Colorable {
 public:
  enum class Fill { None, Horizontal, Vertical };  // in content: 0, 1, 2

  std::string sprite;      // picture name; empty draws a plain rectangle of `color`
  Color color;
  Fill fill = Fill::None;
  float fillAmount = 1;    // 0 to 1; SetFillAmount clamps
  std::string style;       // as SpriteRenderer::style: the generated picture's kind; empty picks it by name

  static void Describe(ClassBuilder<Image>& c);

  void SetFillAmount(float f);
  Color GetColor() const override { return color; }
  void SetColor(Color c) override { color = c; }
};

}  // namespace engine
