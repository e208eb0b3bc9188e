#pragma once
// The rectangle of an interface object, in its own (scaled) units, placed around the object's
// position by its pivot. Interface objects live under the "GUICamera" object, so their world
// placement is the ordinary transform; this adds the size that images, labels and layouts need.
#include "engine/Component.h"
#include "engine/ClassBuilderFwd.h"
#include "engine/Math.h"

namespace engine {

class SceneObject;

class RectTransform : public Component {
 public:
  Vector2 size{1, 1};        // width and height in the object's own units
  Vector2 pivot{0.5f, 0.5f}; // where the object's position lies in the rectangle, (0, 0) bottom-left

  static void Describe(ClassBuilder<RectTransform>& c);

  // Corners in the object's own space.
  Vector2 LocalMin() const { return {-pivot.x * size.x, -pivot.y * size.y}; }
  Vector2 LocalMax() const { return {(1 - pivot.x) * size.x, (1 - pivot.y) * size.y}; }

  // Covers the parent's rectangle exactly (both offsets zero); no-op without a parent rectangle.
  void StretchOverParent();

  // The size of an object's rectangle, (1, 1) when it has none.
  static Vector2 SizeOf(const SceneObject& o);
};

}  // namespace engine
