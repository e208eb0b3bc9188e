#pragma once
// A part of the plane boss: the shared part life with its vehicle reference.
#include "engine/ClassBuilderFwd.h"
#include "game/bosses/BossPart.h"
#include "game/bosses/BossPlane.h"

class BossPlanePart : public BossPart {
 public:
  engine::Ref<BossPlane> bossPlane;

 protected:
  BossPlanePart() = default;
  BossPlanePart(const BossPlanePart&) = default;

  BossVehicle* Vehicle() const override { return bossPlane.get(); }
  // The plane, its start computation done, so its part fields hold their raised values.
  BossPlane* Plane() const;

  template <class T>
  static void DescribePlanePart(engine::ClassBuilder<T>& c) {
    DescribePart(c);
    c.template Field<engine::Ref<BossPlane>>("bossPlane", &T::bossPlane);
  }
};
