#pragma once
// A gun that turns toward the plane, by at most `speedOfRotation` degrees a frame, without moving.
#include "engine/ClassBuilderFwd.h"
#include "engine/Component.h"
#include "engine/Handle.h"

class TargetPlane : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> thisGun;  // its own object
  float speedOfRotation = 3;                 // greatest turn per frame, degrees

  static void Describe(engine::ClassBuilder<TargetPlane>& c);

  void OnCreate() override;
  void Update() override;

  void TargetAndFire();
};
