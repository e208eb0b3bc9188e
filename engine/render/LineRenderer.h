#pragma once
// A polyline through its points, its width and colour going from the start values to the end values.
// Points are world positions, or positions in the object's own space when useWorldSpace is false.
#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

class LineRenderer : public Renderer {
 public:
  std::vector<Vector3> positions;
  float startWidth = 1;
  float endWidth = 1;
  Color startColor;
  Color endColor;
  bool useWorldSpace = true;

  static void Describe(ClassBuilder<LineRenderer>& c);

  int PositionCount() const { return int(positions.size()); }
  void SetPositionCount(int count);  // new points are at the origin; shrinking keeps the memory
  void SetPosition(int index, Vector3 p);  // out of range: ignored
  Vector3 GetPosition(int index) const;    // out of range: (0, 0, 0)
  void SetWidth(float start, float end) { startWidth = start, endWidth = end; }
  void SetColors(Color start, Color end) { startColor = start, endColor = end; }

  bool WorldBounds(Vector2& min, Vector2& max) const override;
};

}  // namespace engine
