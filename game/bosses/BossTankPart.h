#pragma once
// A part of the tank boss: one of the shared part kinds (Base) with its vehicle reference.
#include "engine/ClassBuilderFwd.h"
#include "engine/Handle.h"
#include "game/bosses/BossTank.h"

template <class Base>
class BossTankPart : public Base {
 public:
  engine::Ref<BossTank> bossTank;

 protected:
  BossVehicle* Vehicle() const override { return bossTank.get(); }

  template <class T>
  static void DescribeTank(engine::ClassBuilder<T>& c) {
    c.template Field<engine::Ref<BossTank>>("bossTank", &T::bossTank);
  }
};
