#pragma once
// A part of the plane boss: one of the shared part kinds (Base) with its vehicle reference.
#include "engine/ClassBuilderFwd.h"
#include "engine/Handle.h"
#include "game/bosses/BossPlane.h"

template <class Base>
class BossPlanePart : public Base {
 public:
  engine::Ref<BossPlane> bossPlane;

 protected:
  BossVehicle* Vehicle() const override { return bossPlane.get(); }

  template <class T>
  static void DescribePlane(engine::ClassBuilder<T>& c) {
    c.template Field<engine::Ref<BossPlane>>("bossPlane", &T::bossPlane);
  }
};
