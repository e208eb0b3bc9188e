#pragma once
// A homing missile that turns smoothly: each frame it covers `homingSensitivity` of the turn left
// toward its target and flies on along its own z. It explodes by itself after `autoDestroyAfter`.
#include "engine/ClassBuilderFwd.h"
#include "engine/Component.h"
#include "engine/FieldCodec.h"
#include "engine/Handle.h"
#include "engine/Task.h"

class OP : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> target;  // none: it flies straight on
  float speed = 6;                           // world units per second, forward
  float autoDestroyAfter = 4;                // seconds
  engine::TemplatePath explosion;            // created where it explodes; none: it just goes
  float homingSensitivity = 0.1f;            // share of the remaining turn made each frame

  static void Describe(engine::ClassBuilder<OP>& c);

  void OnCreate() override;
  void Update() override;

  engine::Task AutoExplode();
  void ExplodeSelf();
};
