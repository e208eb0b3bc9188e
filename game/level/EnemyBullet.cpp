/*
 * Runs a pooled bullet as a two-flag state machine polled in Update. A request is taken up only
 * while the bullet is free, and the same frame already moves it. Every later frame advances it
 * until ResetBullet frees it; liveCount rises at launch and falls at reset or destruction.
 */
#include "game/level/EnemyBullet.h"

#include "engine/ComponentTypes.h"

#include "engine/Inspector.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/camera/Camera.h"
#include "game/player/PlaneManager.h"
#include "game/player/Zorvik.h"

using namespace engine;

namespace {
constexpr float kAimDepth = -15;  // the aim point lies this far toward the camera from the plane

// Scales to length 1, so (3, -4, 0) becomes (0.6, -0.8, 0); a near-zero vector yields straight
// down, avoiding a division by zero.
Vector3 Unit(Vector3 v) {
  const float len = v.Length();
  return len > 1e-6f ? v * (1 / len) : Vector3{0, -1, 0};
}

SceneObject* Plane() {
  if (Zorvik* z = Zorvik::Instance()) return z->Object();
  if (PlaneManager* rig = PlaneManager::Instance()) return rig->Object();
  return nullptr;
}
}  // namespace

void EnemyBullet::Describe(ClassBuilder<EnemyBullet>& c) {
  c.Field("available", &EnemyBullet::available);
  c.Field("initialized", &EnemyBullet::initialized);
  c.Field("speed", &EnemyBullet::speed);
  c.Field("FireStraight", &EnemyBullet::FireStraight);
  c.Field("startTime", &EnemyBullet::startTime);
  c.Field("targetPosition", &EnemyBullet::targetPosition);
  c.Field("enemyPosition", &EnemyBullet::enemyPosition);
  c.Field("directionVector", &EnemyBullet::directionVector);
  c.Field("distance", &EnemyBullet::distance);
  c.Op("ResetBullet", &EnemyBullet::ResetBullet);
  Inspector::AddFigure("enemyBulletsLive", [] { return liveCount; });
}

void EnemyBullet::OnCreate() {
  if (Camera* cam = Camera::Main()) camera_ = cam->Object();
}

void EnemyBullet::Update() {
  SceneObject* o = Object();
  if (available && initialized) {
    available = initialized = false;
    ++liveCount;
    // Takes only x and y from the shooter, so the bullet keeps its own depth.
    o->SetPosition({enemyPosition.x, enemyPosition.y, o->Position().z});
    if (!FireStraight) {
      SceneObject* plane = Plane();
      // Without a plane the shot aims at the world origin.
      targetPosition = (plane ? plane->Position() : Vector3{}) + Vector3{0, 0, kAimDepth};
      // The view is orthographic: the aim point's depth would only slow the bullet across the
      // screen (and carry it toward the camera), so it is aimed in the screen plane.
      Vector3 toTarget = targetPosition - o->Position();
      toTarget.z = 0;
      directionVector = Unit(toTarget);
      startTime = float(Time::time);
    }
  }
  if (available) return;
  const Vector3 heading = FireStraight ? Vector3{0, -1, 0} : Unit(directionVector);
  o->Translate(heading * (Time::deltaTime * float(speed)));
  if (!camera_) camera_ = Camera::Main() ? Camera::Main()->Object() : nullptr;
  if (SceneObject* cam = camera_.get())
    if ((o->Position().xy() - cam->Position().xy()).Length() > kStrayDistance) ResetBullet();
}

void EnemyBullet::OnBecameInvisible() { ResetBullet(); }

void EnemyBullet::OnDestroy() {
  // A bullet destroyed in flight never reaches ResetBullet, so it is taken off the count here.
  if (!available) --liveCount;
}

void EnemyBullet::ResetBullet() {
  // Several events can end one flight; this guard keeps liveCount from dropping twice.
  if (available) return;
  available = true;
  --liveCount;
  Object()->SetLocalPosition({0, 0, 0});
}
