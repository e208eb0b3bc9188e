#pragma once
// A scroll bar: its value runs from 0 (bottom, or left) to 1 (top, or right).
#include "engine/Component.h"
#include "engine/ClassBuilderFwd.h"

namespace engine {

class Scrollbar : public Component {
 public:
  float value = 1;        // 0 to 1; SetValue clamps
  float handleSize = 0.2f;  // fraction of the bar the handle covers, for drawing
  bool vertical = true;

  static void Describe(ClassBuilder<Scrollbar>& c);

  void SetValue(float v);
};

}  // namespace engine
