#pragma once
// Times a boss laser gun's beam: the gun's firing clip calls FireLaser at the moment of the shot;
// the beam ("LaserLaunch" on `Laser`) comes out, stays `LaserDuration`, goes back in.
#include "engine/ClassBuilderFwd.h"
#include "engine/Component.h"
#include "engine/Handle.h"

class FireLaserEvent : public engine::Component {
 public:
  static constexpr const char* kLaunch = "LaserLaunch";

  engine::Ref<engine::SceneObject> Laser;  // the beam; its first child hurts
  float LaserDuration = 2;
  bool dontInvertLaser = true;  // false once the gun died: the pending pull-back does not play again
  bool laserShooting = false;

  static void Describe(engine::ClassBuilder<FireLaserEvent>& c);

  void FireLaser();
  void LaserInverse();
  void ResetAnimation();

  // "LaserLaunch" from its end backwards; played now when `play`.
  void PullBack(bool play);
};
