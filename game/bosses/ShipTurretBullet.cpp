/*
 * Flies a bullet in a straight line fixed at launch. FireBullet starts BulletFired, which stores
 * the aim, and Update then moves along it once available is false. While available is true the
 * bullet neither moves nor gets destroyed here.
 */
#include "game/bosses/ShipTurretBullet.h"

#include "engine/ComponentTypes.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/camera/Camera.h"
#include "game/bosses/SmallWingTurretBullet.h"
#include "game/player/PlaneManager.h"

using namespace engine;

void ShipTurretBullet::Describe(ClassBuilder<ShipTurretBullet>& c) {
  c.Field("available", &ShipTurretBullet::available);
  c.Field("direction", &ShipTurretBullet::direction);
  c.Field("damage", &ShipTurretBullet::damage);
  c.Field("distance", &ShipTurretBullet::distance);
  c.Field("targetPosition", &ShipTurretBullet::targetPosition);
  c.Op("FireBullet", &ShipTurretBullet::FireBullet);
  c.Op("BulletFired", &ShipTurretBullet::BulletFired);
  c.Op("ResetBullet", &ShipTurretBullet::ResetBullet);
}

void ShipTurretBullet::OnCreate() { mainCameraPosition = Camera::Main(); }

void ShipTurretBullet::FireBullet() { StartSequence("BulletFired", BulletFired()); }

Task ShipTurretBullet::BulletFired() {
  if (const PlaneManager* player = PlaneManager::Instance()) {
    // The same aim as the turrets' usual bullet; only the speed is its own.
    SmallWingTurretBullet aim;
    // Stage 1 affects nothing kept here: it enters only into aim.actualSpeed, which is not copied,
    // while this class flies at its own static speed.
    aim.Aim(Object()->Position(), player->Object()->Position(), 1);
    targetPosition = aim.targetPosition;
    direction = aim.direction;
    distance = aim.distance;
  }
  co_return;
}

void ShipTurretBullet::Update() {
  if (available) return;
  // Aim divides x and y by distance, so direction is not unit length; dividing by n keeps the
  // speed exact, and a zero direction leaves the bullet in place.
  const float n = direction.Length();
  if (n > 0) Object()->Translate(direction * (Time::deltaTime * speed / n));
}

void ShipTurretBullet::OnBecameInvisible() {
  const Camera* cam = mainCameraPosition.get();
  if (!available && cam && Object()->Position().y < cam->Object()->Position().y - SmallWingTurretBullet::kBelowCamera)
    World::Destroy(Object());
}

void ShipTurretBullet::ResetBullet() {
  if (!available) World::Destroy(Object());
}
