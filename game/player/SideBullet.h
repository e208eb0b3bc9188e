#pragma once
// One pooled pair of side-gun bullets: launched from the side muzzle, the two halves fly apart
// upwards at `angle` degrees either side of the horizontal, and the pair is parked once both halves
// have left the play area sideways.
#include "engine/Component.h"
#include "engine/ClassBuilderFwd.h"
#include "engine/Handle.h"
#include "engine/Math.h"

class SideBullet : public engine::Component {
 public:
  bool available = true;
  bool initialized = false;
  static inline int speed = 35;  // world units per second
  float angle = 60;              // flight angle above the horizontal, degrees
  engine::Vector3 direction;     // flight of the right half
  engine::Vector3 minusDirection;  // its mirror, for the left half
  engine::Ref<engine::SceneObject> leftBulletHolder, rightBulletHolder;  // children 0 and 1; they move
  engine::Ref<engine::SceneObject> leftBullet, rightBullet;  // "Bullet_L", "Bullet_R"; turned to the flight

  static constexpr engine::Vector3 kParked{-35, 0, 0};
  static constexpr engine::Vector3 kLeftHome{-0.5f, 0, 0}, kRightHome{0.5f, 0, 0};

  static void Describe(engine::ClassBuilder<SideBullet>& c);
  static void ResetStatics();

  void OnCreate() override;
  void Update() override;
};
