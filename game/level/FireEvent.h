#pragma once
// A gun's firing, called by an event of its firing animation: the next bullet of the gun's own pool
// (the child "BulletPool" of the gun's parent) is launched from the gun, if it is free.
#include "engine/ClassBuilderFwd.h"
#include "engine/Component.h"
#include "engine/Handle.h"

class FireEvent : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> BossGun;  // its own object
  int bulletIndex = 0;                        // next bullet of the pool

  static void Describe(engine::ClassBuilder<FireEvent>& c);

  void OnCreate() override;

  void BossGunFireBullet();
};
