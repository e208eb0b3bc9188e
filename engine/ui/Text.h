#pragma once
// A text label, drawn in its object's rectangle (RectTransform; a 1 x 1 box without one).
#include <string>

#include "engine/Component.h"
#include "engine/ClassBuilderFwd.h"
#include "engine/Math.h"
#include "engine/render/Colorable.h"

namespace engine {

class Text : public Component, public Colorable {
 public:
  enum class Alignment { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight,
                         LowerLeft, LowerCenter, LowerRight };  // in content: 0 to 8

  std::string text;
  std::string font;       // empty: the front end's default font
  int fontSize = 14;      // in the object's own units, like the rectangle
  Color color;
  Alignment alignment = Alignment::UpperLeft;
  bool richText = true;   // <color=...>, <b> and the like are markup, not letters

  static void Describe(ClassBuilder<Text>& c);

  Color GetColor() const override { return color; }
  void SetColor(Color c) override { color = c; }
};

}  // namespace engine
