#pragma once
// A pooled enemy bullet, a child of the scene object "EnemyBulletPool". A shooter writes the launch
// point and sets `initialized` on a free bullet; the bullet then flies straight down, or toward
// where the plane was at launch, until it leaves the view, strays far from the camera (a shot from
// below the view is never seen, so it would never come back) or hits the plane, which sends it
// "ResetBullet": then it is free again, back at its pool holder.
#include "engine/Component.h"
#include "engine/ClassBuilderFwd.h"
#include "engine/Handle.h"
#include "engine/Math.h"

class EnemyBullet : public engine::Component {
 public:
  static constexpr float kStrayDistance = 22;  // from the camera, in world units

  bool available = true;      // free in its pool
  bool initialized = false;   // a launch has been requested
  int speed = 10;             // world units per second
  bool FireStraight = true;   // straight down instead of at the plane
  float startTime = 0;        // game time of the launch
  engine::Vector3 targetPosition;
  engine::Vector3 enemyPosition;  // launch point, written by the shooter
  engine::Vector3 directionVector;
  float distance = 0;  // not used by the flight

  static inline int liveCount = 0;  // bullets in flight, for reports

  static void Describe(engine::ClassBuilder<EnemyBullet>& c);
  static void ResetStatics() { liveCount = 0; }

  void OnCreate() override;
  void Update() override;
  void OnBecameInvisible() override;
  void OnDestroy() override;

  void ResetBullet();

 private:
  engine::Ref<engine::SceneObject> camera_;
};
