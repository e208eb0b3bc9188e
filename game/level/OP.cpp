#include "game/level/OP.h"

#include "engine/ComponentTypes.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/World.h"

using namespace engine;

namespace {
// The view is orthographic: a target's depth would only slow the missile across the screen, so it
// looks at the target in its own plane. Its local y faces the camera, so a picture drawn in its
// x-z plane lies flat on the screen.
constexpr Vector3 kTowardCamera{0, 0, -1};
}  // namespace

void OP::Describe(ClassBuilder<OP>& c) {
  c.Field("target", &OP::target);
  c.Field("speed", &OP::speed);
  c.Field("autoDestroyAfter", &OP::autoDestroyAfter);
  c.Field("explosion", &OP::explosion);
  c.Field("homingSensitivity", &OP::homingSensitivity);
  c.Op("AutoExplode", &OP::AutoExplode);
  c.Op("ExplodeSelf", &OP::ExplodeSelf);
}

void OP::OnCreate() { StartSequence("AutoExplode", AutoExplode()); }

void OP::Update() {
  SceneObject* o = Object();
  if (SceneObject* t = target.get()) {
    Vector3 d = t->Position() - o->Position();
    d.z = 0;
    if (d.Length() > 1e-6f)
      o->SetRotation(Quaternion::Slerp(o->Rotation(), Quaternion::LookRotation(d, kTowardCamera), homingSensitivity));
  }
  o->Translate(o->Rotation() * Vector3{0, 0, 1} * (speed * Time::deltaTime));
}

Task OP::AutoExplode() {
  co_await WaitSeconds(autoDestroyAfter);
  ExplodeSelf();
}

void OP::ExplodeSelf() {
  if (!explosion.path.empty()) World::Instantiate(explosion.path, Object()->Position(), Quaternion::Identity());
  World::Destroy(Object());
}
