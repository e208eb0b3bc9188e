#pragma once
// The tank boss (stages 3, 6, 9, ...). For now the vehicle's share of the encounter: terrain
// kind, arrival and keeping its height above the camera; its parts and waves come with the fight.
#include "engine/ClassBuilderFwd.h"
#include "game/bosses/BossVehicle.h"

class BossTank : public BossVehicle {
 public:
  static void Describe(engine::ClassBuilder<BossTank>& c);

 protected:
  std::string_view MovementAnimation() const override { return "TankMovement"; }
  void StartMovementSound() override;
};
