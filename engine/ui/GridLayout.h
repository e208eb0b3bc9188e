#pragma once
// Arranges the active children in a grid of `columns` columns, row by row from the top-left of its
// rectangle (or of its position without one), each child placed in a cell by its pivot and given the cell's
// size. Arranged in LateUpdate, so children added this frame take their places before drawing.
#include "engine/Component.h"
#include "engine/ClassBuilderFwd.h"
#include "engine/Math.h"

namespace engine {

class GridLayout : public Component {
 public:
  Vector2 cellSize{100, 100};
  Vector2 spacing{0, 0};
  int columns = 1;
  bool arrange = true;  // false: only the sizes are data (the children keep their places)

  static void Describe(ClassBuilder<GridLayout>& c);

  void LateUpdate() override;
  void Arrange();
};

}  // namespace engine
