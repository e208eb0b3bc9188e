#pragma once
// One pooled bullet of the main or wing gun: parked off to the side of its pool until a shot asks
// for it, then launched from the main muzzle straight up, and parked again above the play area.
// Its two children are the halves of its pattern, each with a launch animation and, as its first
// child, the bullet picture that carries the trigger collider and the tag.
#include "engine/Component.h"
#include "engine/ClassBuilderFwd.h"
#include "engine/Math.h"

class Bullet : public engine::Component {
 public:
  bool available = true;   // parked in the pool and free
  bool initialized = false;  // a shot was requested: launch on the next step
  static inline int speed = 70;  // world units per second, upwards

  static constexpr engine::Vector3 kParked{-35, 0, 0};  // local position in the pool, out of view

  static void Describe(engine::ClassBuilder<Bullet>& c);
  static void ResetStatics();

  void Update() override;
  void PlayBulletLaunchAnimation();
};
