#pragma once
// A boss turret's shot: a copy of a bullet template, aimed once at where the player was when it
// left, then flying straight. Faster when fired upwards (the player got past the turret). Removed
// when the player is hit by it, when it drops 12 below the camera, or once far outside the view in
// any direction.
#include "engine/ClassBuilderFwd.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"

namespace engine {
class Camera;
}

class SmallWingTurretBullet : public engine::Component {
 public:
  static constexpr float kTargetDepth = -15;   // the aim point lies this far towards the camera
  static constexpr float kBelowCamera = 12;    // removed once this far below the camera
  static constexpr float kOutsideView = 12;    // ... or this far outside the view on any side
  static inline float speed = 5;               // base speed; every turret writes it for its variant

  bool available = true;
  engine::Vector3 direction;
  int damage = 0;
  engine::Ref<engine::Camera> mainCameraPosition;
  float distance = 0;
  engine::Vector3 targetPosition;
  float actualSpeed = 0;

  static void Describe(engine::ClassBuilder<SmallWingTurretBullet>& c);
  static void ResetStatics() { speed = 5; }

  void OnCreate() override;
  void Update() override;  // the flight
  void OnBecameInvisible() override;

  void FireBullet();
  engine::Task BulletFired();
  void ResetBullet();

  // The aim (direction and speed) from `from` at the player standing at `player`.
  void Aim(engine::Vector3 from, engine::Vector3 player, int stage);

 private:
  bool FarOutsideView() const;
};
