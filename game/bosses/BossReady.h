#pragma once
// Animation-event handler on a boss's animated holder: the end of the arrival arms the first wave
// ("FireAway" to the boss root) and starts the boss music; the plane boss's arrival and movement
// sounds come from its clips; the tutorial's sensei box is opened from here too.
#include "engine/ClassBuilderFwd.h"
#include "engine/Component.h"

class BossReady : public engine::Component {
 public:
  static void Describe(engine::ClassBuilder<BossReady>& c);

  void Ready();
  void BossPlaneArrival();
  void BossPlaneMovement();
  void StopPlaneMovementSound();
  void SenseiExplanation();

 private:
  bool OnPlaneBoss() const;
};
