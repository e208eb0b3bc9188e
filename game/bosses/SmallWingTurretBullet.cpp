/*
 * Aims a shot once and flies it straight until it leaves the view. FireBullet starts BulletFired,
 * whose Aim fills direction and actualSpeed; Update reads both each frame while available is
 * false. Removal has two routes, the per-frame distance test and the event of becoming invisible,
 * and ResetBullet does it on request.
 */
#include "game/bosses/SmallWingTurretBullet.h"

#include <cmath>

#include "engine/ComponentTypes.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/camera/Camera.h"
#include "game/level/LevelGenerator.h"
#include "game/player/PlaneManager.h"

using namespace engine;

namespace {
Vector3 Normalized(Vector3 v) {
  const float n = v.Length();
  return n > 0 ? v * (1 / n) : Vector3{};
}
}  // namespace

void SmallWingTurretBullet::Describe(ClassBuilder<SmallWingTurretBullet>& c) {
  c.Field("available", &SmallWingTurretBullet::available);
  c.Field("direction", &SmallWingTurretBullet::direction);
  c.Field("damage", &SmallWingTurretBullet::damage);
  c.Field("distance", &SmallWingTurretBullet::distance);
  c.Field("targetPosition", &SmallWingTurretBullet::targetPosition);
  c.Field("actualSpeed", &SmallWingTurretBullet::actualSpeed);
  c.Op("FireBullet", &SmallWingTurretBullet::FireBullet);
  c.Op("BulletFired", &SmallWingTurretBullet::BulletFired);
  c.Op("ResetBullet", &SmallWingTurretBullet::ResetBullet);
}

void SmallWingTurretBullet::OnCreate() { mainCameraPosition = Camera::Main(); }

void SmallWingTurretBullet::FireBullet() { StartSequence("BulletFired", BulletFired()); }

// Keeps its results in this object's fields and touches no scene object, so it also works on a
// bare local instance.
void SmallWingTurretBullet::Aim(Vector3 from, Vector3 player, int stage) {
  targetPosition = player + Vector3{0, 0, kTargetDepth};
  direction = targetPosition - from;
  // This measures between the two points' directions from the world origin, so it runs from 0 to
  // 2, not in world units. From (0, 5, 0) at a player at the origin, it is about 1.41 and y goes
  // from -0.32 to -0.22.
  distance = Vector3::Distance(Normalized(targetPosition), Normalized(from));
  direction = Normalized(direction);
  // A target straight along the shot's own line from the origin gives 0 here: no scaling then.
  if (distance > 0) {
    direction.x /= distance;
    direction.y /= distance;
  }
  // With the base speed at 5, an upward shot flies at 11 on stage 3 and 8 on stage 4; a level or
  // downward one stays at 5.
  actualSpeed = targetPosition.y > from.y ? speed + (stage % 3 == 0 ? 6.0f : 3.0f) : speed;
}

Task SmallWingTurretBullet::BulletFired() {
  // Without a player the fields keep their values, and the default actualSpeed of 0 holds the
  // bullet still.
  if (const PlaneManager* player = PlaneManager::Instance())
    Aim(Object()->Position(), player->Object()->Position(), LevelGenerator::currentStage);
  co_return;
}

void SmallWingTurretBullet::Update() {
  if (available) return;
  Object()->Translate(Normalized(direction) * (Time::deltaTime * actualSpeed));
  if (FarOutsideView()) World::Destroy(Object());
}

// Measured from the camera's centre: a size of 10 and an aspect of 0.5 give limits of 17 sideways
// and 22 up or down. Without a camera it is false.
bool SmallWingTurretBullet::FarOutsideView() const {
  const Camera* cam = mainCameraPosition.get();
  if (!cam) return false;
  const Vector3 p = Object()->Position(), c = cam->Object()->Position();
  const float halfHeight = cam->orthographicSize, halfWidth = halfHeight * cam->aspect;
  return std::fabs(p.x - c.x) > halfWidth + kOutsideView || std::fabs(p.y - c.y) > halfHeight + kOutsideView;
}

void SmallWingTurretBullet::OnBecameInvisible() {
  const Camera* cam = mainCameraPosition.get();
  if (!available && cam && Object()->Position().y < cam->Object()->Position().y - kBelowCamera)
    World::Destroy(Object());
}

void SmallWingTurretBullet::ResetBullet() {
  if (!available) World::Destroy(Object());
}
