#pragma once
// The ship boss (stages 2, 5, 8, ...). For now the vehicle's share of the encounter: terrain
// kind, arrival and keeping its height above the camera; its parts and waves come with the fight.
#include "engine/ClassBuilderFwd.h"
#include "game/bosses/BossVehicle.h"

class BossShip : public BossVehicle {
 public:
  static void Describe(engine::ClassBuilder<BossShip>& c);

 protected:
  std::string_view MovementAnimation() const override { return "BossPlaneMovement1"; }
  void StartMovementSound() override;
};
