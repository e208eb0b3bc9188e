#pragma once
// The sample scene's mover: climbs, blinks its marker as a timed sequence, then retires.
#include "engine/Component.h"
#include "engine/ClassBuilderFwd.h"

class SampleMover : public engine::Component {
 public:
  float speed = 2;     // units per second
  float lifetime = 2;  // seconds before it retires
  int blinks = 0;
  engine::Ref<engine::SceneObject> marker;  // blinked on and off

  static void Describe(engine::ClassBuilder<SampleMover>& c);

  void Start() override;
  void Update() override;
  void SetSpeed(float s) { speed = s; }
  engine::Task Live();
};
