/*
 * Recomputes the place of every active direct child on each LateUpdate while arrange is on, so
 * moves made elsewhere are overwritten, except for z.
 */
#include "engine/ui/GridLayout.h"

#include "engine/ComponentTypes.h"

#include <algorithm>

#include "engine/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void GridLayout::Describe(ClassBuilder<GridLayout>& c) {
  c.Field("cellSize", &GridLayout::cellSize);
  c.Field("spacing", &GridLayout::spacing);
  c.Field("columns", &GridLayout::columns);
  c.Field("arrange", &GridLayout::arrange);
}

void GridLayout::LateUpdate() {
  if (arrange) Arrange();
}

void GridLayout::Arrange() {
  SceneObject* o = Object();
  Vector2 topLeft{0, 0};
  if (const RectTransform* r = o->GetComponent<RectTransform>()) topLeft = {r->LocalMin().x, r->LocalMax().y};
  // At least one column, since cols divides below.
  int cols = std::max(1, columns), i = 0;
  for (SceneObject* child : o->Children()) {
    if (!child->ActiveSelf()) continue;
    // With 3 columns, child 4 (counting from 0) lands in column 1, row 1; inactive children take
    // no cell.
    int col = i % cols, row = i / cols;
    ++i;
    Vector2 pivot{0.5f, 0.5f};
    if (RectTransform* r = child->GetComponent<RectTransform>()) {
      r->size = cellSize;
      pivot = r->pivot;
    }
    float left = topLeft.x + float(col) * (cellSize.x + spacing.x);
    // Y points up, so rows go down: top 0, cell height 100 and spacing 10 put row 1's bottom at
    // -210.
    float bottom = topLeft.y - float(row) * (cellSize.y + spacing.y) - cellSize.y;
    Vector3 at = child->LocalPosition();
    child->SetLocalPosition({left + pivot.x * cellSize.x, bottom + pivot.y * cellSize.y, at.z});
  }
}

}  // namespace engine
