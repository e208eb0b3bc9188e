#pragma once
// A second boss bullet: aimed once at where the player was when it left, then flying straight at
// its static speed whichever way it goes. No turret fires it today.
#include "engine/ClassBuilderFwd.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"

namespace engine {
class Camera;
}

class ShipTurretBullet : public engine::Component {
 public:
  static inline float speed = 5;

  bool available = true;
  engine::Vector3 direction;
  int damage = 0;
  engine::Ref<engine::Camera> mainCameraPosition;
  float distance = 0;
  engine::Vector3 targetPosition;

  static void Describe(engine::ClassBuilder<ShipTurretBullet>& c);
  static void ResetStatics() { speed = 5; }

  void OnCreate() override;
  void Update() override;  // the flight
  void OnBecameInvisible() override;

  void FireBullet();
  engine::Task BulletFired();
  void ResetBullet();
};
