/*
 * Runs the blades as two chained sequences. The first spreads them, turns on rotationActive and
 * starts the second, which waits out Zorvik::bladesDuration, stops the spin and draws them back.
 * Update turns the holder only while that flag is set.
 */
#include "game/player/Blades.h"

#include "engine/ComponentTypes.h"

#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/animation/Animation.h"
#include "game/player/Zorvik.h"

using namespace engine;

void Blades::Describe(ClassBuilder<Blades>& c) {
  c.Field("speedOfRotation", &Blades::speedOfRotation);
  c.Field("diameterOfRotation", &Blades::diameterOfRotation);
  c.Field("rotationActive", &Blades::rotationActive);
  c.Field("duration", &Blades::duration);
  c.Field("NumberOfChildren", &Blades::NumberOfChildren);
  c.Op("Activate", &Blades::Activate);
  c.Op("SetStartPositionsOfBlades", &Blades::SetStartPositionsOfBlades);
  c.Op("DeactivateBlades", &Blades::DeactivateBlades);
}

void Blades::OnCreate() { NumberOfChildren = Object()->ChildCount(); }

void Blades::Update() {
  if (rotationActive) RotationOfBlades();
}

void Blades::RotationOfBlades() {
  SceneObject* holder = Object();
  // Scaled by frame time: at 360 degrees a second, a 0.02 s frame turns the holder by 7.2 degrees.
  holder->SetLocalRotation(holder->LocalRotation() *
                           Quaternion::AngleAxis(speedOfRotation * Time::deltaTime, {0, 0, 1}));
}

void Blades::Activate() { StartSequence("SetStartPositionsOfBlades", SetStartPositionsOfBlades()); }

void Blades::PlayChildAnimations(bool play) {
  for (int i = 0; i < NumberOfChildren; ++i)
    if (SceneObject* child = Object()->Child(i))
      if (auto* anim = child->GetComponent<Animation>()) {
        if (play) anim->Play();
        else anim->Stop();
      }
}

// The fraction applies to the distance still left, not to the whole path. With a target at 2, a
// blade at 0 moves to 1 at fraction 0.5 and then to 1.75 at 0.75; a fraction of 1 reaches the
// target.
void Blades::MoveBlades(const Vector3 (&targets)[4], float fraction) {
  for (int i = 0; i < 4; ++i)
    if (SceneObject* blade = Object()->Child(i)) {
      Vector3 p = blade->LocalPosition();
      blade->SetLocalPosition(p + (targets[i] - p) * fraction);
    }
}

Task Blades::SetStartPositionsOfBlades() {
  const float d = diameterOfRotation;
  const Vector3 spread[4] = {{-d, 0, 0}, {0, d, 0}, {d, 0, 0}, {0, -d, 0}};
  co_await ForSeconds(duration, [&](float t) {
    PlayChildAnimations(true);
    MoveBlades(spread, t / duration);
  });
  rotationActive = true;
  StartSequence("DeactivateBlades", DeactivateBlades());
}

Task Blades::DeactivateBlades() {
  co_await WaitSeconds(Zorvik::bladesDuration);
  // Stopped before the blades move in, so they return in straight lines along the holder's last
  // angle, which is not reset here.
  rotationActive = false;
  const Vector3 centre[4] = {};
  co_await ForSeconds(duration, [&](float t) {
    PlayChildAnimations(false);
    MoveBlades(centre, t / duration);
  });
}
