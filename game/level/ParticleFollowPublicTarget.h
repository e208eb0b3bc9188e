#pragma once
// A particle stream toward a target set in the scene data: particles live just as long as they
// need at `speed` to cross the distance, and are steered so that each reaches the target as it dies.
// If the emitter carries an edge collider, it is laid along the stream so the stream hurts.
#include "engine/ClassBuilderFwd.h"
#include "engine/Component.h"
#include "engine/Handle.h"

namespace engine {
class ParticleSystem;
class EdgeCollider2D;
}  // namespace engine

class ParticleFollowPublicTarget : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> FinishObject;  // the stream's end
  float speed = 10;                               // particle speed

  static void Describe(engine::ClassBuilder<ParticleFollowPublicTarget>& c);

  void OnCreate() override;
  void Update() override;

  void Trail();

 protected:
  // Both streams show the same fields (the builder is complete where Describe is defined).
  template <class T> static void DescribeStream(engine::ClassBuilder<T>& c) {
    c.Field("FinishObject", static_cast<engine::Ref<engine::SceneObject> T::*>(&T::FinishObject));
    c.Field("speed", static_cast<float T::*>(&T::speed));
  }
  // Takes the target's distance into the particles' lifetime; false (and nothing streams) without a target.
  bool StartStream();

 private:
  engine::Ref<engine::ParticleSystem> p;  // the emitter on this object
  engine::Ref<engine::EdgeCollider2D> edge_;
};
