#pragma once
// The plane boss (stages 1, 4, 7, ...). For now the vehicle's share of the encounter: terrain
// kind, arrival and keeping its height above the camera; its parts and waves come with the fight.
#include "engine/ClassBuilderFwd.h"
#include "game/bosses/BossVehicle.h"

class BossPlane : public BossVehicle {
 public:
  static void Describe(engine::ClassBuilder<BossPlane>& c);

 protected:
  std::string_view MovementAnimation() const override { return "BossPlaneMovement1"; }
};
