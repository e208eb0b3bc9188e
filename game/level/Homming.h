#pragma once
// A homing rocket: every frame it turns toward the plane's gameplay holder by at most
// `speedOfRotation` degrees and flies on along its own down direction. `AutoDestruct` (started by
// the rocket's launch clip) blows it up after a while unless the plane was hit first, which calls
// `AvoidAutoDestruction`.
#include "engine/ClassBuilderFwd.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Task.h"

class Homming : public engine::Component {
 public:
  static constexpr const char* kTargetName = "ZorvikGameplayHOLDER";
  static constexpr float kAutoDestructAfter = 2.5f;  // seconds
  static constexpr float kDeathBeforeStop = 0.2f;    // seconds of the "Death" clip before it stops

  engine::Ref<engine::SceneObject> Target;
  float speedOfRotation = 3;  // greatest turn per frame, degrees
  float speed = 3;            // world units per second

  static void Describe(engine::ClassBuilder<Homming>& c);

  void OnCreate() override;
  void Update() override;

  void TargetAndFire();
  engine::Task AutoDestruct();
  void AvoidAutoDestruction();
  void HommingRocketHelicopterPosition();
};
