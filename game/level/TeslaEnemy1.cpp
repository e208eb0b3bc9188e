/*
 * Looks up both planes and their components once, then each frame checks the two enemies' health,
 * moves what is dead and lays the lines and the collider between the resulting positions.
 * TeslaLine relies on OnCreate having found both planes and their Enemy components; without them
 * it returns before touching anything. The line renderers and the beam are optional, each tested
 * on its own.
 */
#include "game/level/TeslaEnemy1.h"

#include "engine/ComponentTypes.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/render/LineRenderer.h"
#include "game/level/Enemy.h"

using namespace engine;

void TeslaEnemy1::Describe(ClassBuilder<TeslaEnemy1>& c) {
  c.Field("speed", &TeslaEnemy1::speed);
  c.Field("FirstPlane", &TeslaEnemy1::FirstPlane);
  c.Field("SecondPlane", &TeslaEnemy1::SecondPlane);
}

void TeslaEnemy1::OnCreate() {
  auto plane = [&](int i) -> SceneObject* {
    SceneObject* child = Object()->Child(i);
    return child ? child->FindChild(kPlanePath) : nullptr;
  };
  FirstPlane = plane(0);
  SecondPlane = plane(1);
  if (!FirstPlane || !SecondPlane) {
    Log::Warning(Object()->Path() + ": a tesla pair needs " + kPlanePath + " below its children 0 and 1");
    return;
  }
  first_ = {FirstPlane->GetComponent<Enemy>(), FirstPlane->GetComponent<LineRenderer>()};
  second_ = {SecondPlane->GetComponent<Enemy>(), SecondPlane->GetComponent<LineRenderer>()};
  if (SceneObject* beam = Object()->FindChild("TeslaBeam")) beam_ = beam->GetComponent<EdgeCollider2D>();
}

void TeslaEnemy1::Update() { TeslaLine(); }

void TeslaEnemy1::TeslaLine() {
  SceneObject* a = FirstPlane.get();
  SceneObject* b = SecondPlane.get();
  if (!a || !b || !first_.enemy || !second_.enemy) return;
  const bool deadA = first_.enemy->health <= 0, deadB = second_.enemy->health <= 0;
  if (deadA && deadB) {
    a->SetPosition(kParked);
    b->SetPosition(kParked);
  } else if (deadA) {
    // Each frame covers a share of the gap that is left: with speed 2 and a frame of 0.02 s, 4
    // percent. Clamp01 keeps a frame longer than 0.5 s from carrying the head past the survivor.
    a->SetPosition(Vector3::Lerp(a->Position(), b->Position(), Clamp01(speed * Time::deltaTime)));
  } else if (deadB) {
    b->SetPosition(Vector3::Lerp(b->Position(), a->Position(), Clamp01(speed * Time::deltaTime)));
  }
  // Read after the moves, so the lines and the collider match this frame's positions.
  const Vector3 pa = a->Position(), pb = b->Position();
  if (LineRenderer* line = first_.line.get()) {
    line->SetPositionCount(2);
    line->SetPosition(0, pa);
    line->SetPosition(1, pb);
  }
  if (LineRenderer* line = second_.line.get()) {
    line->SetPositionCount(2);
    line->SetPosition(0, pb);
    line->SetPosition(1, pa);
  }
  if (EdgeCollider2D* beam = beam_.get()) {
    SceneObject* holder = beam->Object();
    // The edge points are local to the collider's object, so the world positions are converted
    // first.
    const Vector2 la = holder->InverseTransformPoint(pa).xy(), lb = holder->InverseTransformPoint(pb).xy();
    if (beam->points.size() != 2) beam->points.resize(2);
    beam->points[0] = la;
    beam->points[1] = lb;
  }
}
