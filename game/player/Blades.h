#pragma once
// The spinning blades weapon. On "Activate" its first four children (the blades) spread out from the
// centre to the four sides, the holder spins for `bladesDuration` of the plane, and the blades draw
// back in. The plane's end-of-weapon sequence switches the holder off while they draw back.
#include "engine/Component.h"
#include "engine/ClassBuilderFwd.h"
#include "engine/Math.h"

class Blades : public engine::Component {
 public:
  float speedOfRotation = 0;     // degrees a second, set in the scene
  float diameterOfRotation = 0;  // distance of each blade from the centre when spread, set in the scene
  bool rotationActive = false;   // the holder spins
  float duration = 1;            // seconds to spread out, and to draw back
  int NumberOfChildren = 0;      // child count, taken when created

  static void Describe(engine::ClassBuilder<Blades>& c);

  void OnCreate() override;
  void Update() override;

  void Activate();
  engine::Task SetStartPositionsOfBlades();
  engine::Task DeactivateBlades();

 private:
  void RotationOfBlades();
  void PlayChildAnimations(bool play);
  void MoveBlades(const engine::Vector3 (&targets)[4], float fraction);
};
