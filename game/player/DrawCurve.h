#pragma once
// A missile along a quadratic Bezier curve: the curve from `start` through the pull of `middle` to
// `end` is drawn as a line every frame (the end may move). Each time the object is switched on,
// `Raketa` waits at the start for 1.2 s and then flies along the curve, point by point, nose
// towards the end.
#include <vector>

#include "engine/Component.h"
#include "engine/ClassBuilderFwd.h"
#include "engine/Handle.h"
#include "engine/Math.h"

namespace engine {
class LineRenderer;
}

class DrawCurve : public engine::Component {
 public:
  static constexpr int kMaxPoints = 20;

  engine::Ref<engine::SceneObject> start, middle, end;  // the curve's start, control point and end
  engine::Ref<engine::SceneObject> Raketa;              // the missile
  engine::Color color;                                  // white
  float width = 0.2f;
  int numberOfPoints = kMaxPoints;  // at most kMaxPoints
  std::vector<engine::Vector3> ListaTacaka = std::vector<engine::Vector3>(kMaxPoints);
  engine::Ref<engine::LineRenderer> lineRenderer;
  engine::Vector3 p0, p1, p2;  // the curve's three points
  bool pozvana = false;        // the flight has started

  static constexpr float kLaunchDelay = 1.2f, kStepSeconds = 0.05f;

  static void Describe(engine::ClassBuilder<DrawCurve>& c);

  void OnCreate() override;
  void OnEnable() override;  // weapon objects are reused: every switch-on flies again
  void Update() override;

  void Pozovi();
  engine::Task Test();

 private:
  int PointCount() const;  // numberOfPoints within 0..kMaxPoints
};
