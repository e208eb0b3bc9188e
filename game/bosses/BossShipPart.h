#pragma once
// A part of the ship boss: one of the shared part kinds (Base) with its vehicle reference.
#include "engine/ClassBuilderFwd.h"
#include "engine/Handle.h"
#include "game/bosses/BossShip.h"

template <class Base>
class BossShipPart : public Base {
 public:
  engine::Ref<BossShip> bossShip;

 protected:
  BossVehicle* Vehicle() const override { return bossShip.get(); }

  template <class T>
  static void DescribeShip(engine::ClassBuilder<T>& c) {
    c.template Field<engine::Ref<BossShip>>("bossShip", &T::bossShip);
  }
};
