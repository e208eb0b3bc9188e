/*
 * Draws a quadratic Bezier curve and sends a missile along the points it was drawn with. OnEnable
 * fixes the first two control points and starts the timed flight, while Update samples the curve
 * into ListaTacaka every frame. The flight reads that list at each step, so a moving end bends the
 * path still ahead of the missile.
 */
#include "game/player/DrawCurve.h"

#include "engine/ComponentTypes.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/render/LineRenderer.h"

using namespace engine;

void DrawCurve::Describe(ClassBuilder<DrawCurve>& c) {
  c.Field("start", &DrawCurve::start);
  c.Field("middle", &DrawCurve::middle);
  c.Field("end", &DrawCurve::end);
  c.Field("Raketa", &DrawCurve::Raketa);
  c.Field("color", &DrawCurve::color);
  c.Field("width", &DrawCurve::width);
  c.Field("numberOfPoints", &DrawCurve::numberOfPoints);
  c.Field("pozvana", &DrawCurve::pozvana);
  c.Op("Pozovi", &DrawCurve::Pozovi);
  c.Op("Test", &DrawCurve::Test);
}

// Both loops over ListaTacaka use this count, so they stay within the 20 entries it is created
// with; a negative setting gives 0.
int DrawCurve::PointCount() const { return std::clamp(numberOfPoints, 0, kMaxPoints); }

void DrawCurve::OnCreate() {
  if (numberOfPoints > kMaxPoints)
    Log::Warning("DrawCurve on " + Object()->Path() + ": numberOfPoints " + std::to_string(numberOfPoints) +
                 " is above " + std::to_string(kMaxPoints) + "; " + std::to_string(kMaxPoints) + " are drawn");
  LineRenderer* line = Object()->GetComponent<LineRenderer>();
  if (!line) line = Object()->AddComponent<LineRenderer>();
  line->useWorldSpace = true;
  line->material.shader = "Particles/Additive";
  line->SetColors(color, color);
  line->SetWidth(width, width);
  lineRenderer = line;
}

void DrawCurve::OnEnable() {
  pozvana = false;
  if (SceneObject* s = start.get()) p0 = s->Position();
  if (SceneObject* m = middle.get()) p1 = m->Position();
  if (SceneObject* missile = Raketa.get(); missile && start) {
    missile->SetPosition(p0);  // back on its launcher after the last flight
    missile->SetRotation(start->Rotation());
  }
  Pozovi();
}

void DrawCurve::Update() {
  LineRenderer* line = lineRenderer.get();
  SceneObject* e = end.get();
  if (!line || !start || !middle || !e) return;
  const int n = PointCount();
  if (n > 0) line->SetPositionCount(n);
  p2 = e->Position();
  for (int i = 0; i < n; ++i) {
    // With 20 points, the last gets 19/19 = 1 and lies on the end. A single point gets 0, which
    // avoids dividing by zero.
    const float u = n > 1 ? float(i) / float(n - 1) : 0;
    const float a = (1 - u) * (1 - u), b = 2 * u * (1 - u), c = u * u;
    const Vector3 point = p0 * a + p1 * b + p2 * c;
    line->SetPosition(i, point);
    ListaTacaka[size_t(i)] = point;
  }
}

void DrawCurve::Pozovi() { StartSequence("Test", Test()); }

Task DrawCurve::Test() {
  co_await WaitSeconds(kLaunchDelay);
  pozvana = true;
  for (int i = 0; i < PointCount(); ++i) {
    SceneObject* missile = Raketa.get();
    // The missile may go away between steps, so its reference is looked up after each wait.
    if (!missile) co_return;
    const Vector3 at = ListaTacaka[size_t(i)];
    missile->SetPosition(at);
    // Facing along +z, nose (its up axis) towards the end.
    if (SceneObject* e = end.get()) {
      const Vector3 d = e->Position() - at;
      // A target straight to the right, d = (1, 0), gives -90 degrees. At the end itself d is zero
      // and has no direction, so the last rotation stays.
      if (d.x != 0 || d.y != 0)
        missile->SetRotation(Quaternion::AngleAxis(std::atan2(-d.x, d.y) * kRadToDeg, {0, 0, 1}));
    }
    co_await WaitSeconds(kStepSeconds);
  }
}
