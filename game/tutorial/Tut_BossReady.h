#pragma once
// Animation events of the tutorial boss: BossReady's, plus the pause in the arrival that the script
// lifts, and the secret weapon's flight and blast.
#include "engine/ClassBuilderFwd.h"
#include "game/bosses/BossReady.h"

class Tut_BossReady : public BossReady {
 public:
  static constexpr const char* kArrival = "Tut_BossPlaneArrival";

  static void Describe(engine::ClassBuilder<Tut_BossReady>& c);

  void TemporarilyStop();
  void LaunchingBomb();
  void BombExplode();
};
