/*
 * Runs a beam through launch, pull-back and reset, each step scheduling the next with Invoke. With
 * LaserDuration 2 the beam starts back 2 s after the shot, and the clip is ready again at 4 s.
 */
#include "game/bosses/FireLaserEvent.h"

#include "engine/ComponentTypes.h"
#include "engine/SceneObject.h"
#include "engine/animation/Animation.h"
#include "game/audio_text/SoundManager.h"

using namespace engine;

void FireLaserEvent::Describe(ClassBuilder<FireLaserEvent>& c) {
  c.Field("Laser", &FireLaserEvent::Laser);
  c.Field("LaserDuration", &FireLaserEvent::LaserDuration);
  c.Field("dontInvertLaser", &FireLaserEvent::dontInvertLaser);
  c.Field("laserShooting", &FireLaserEvent::laserShooting);
  c.Op("FireLaser", &FireLaserEvent::FireLaser);
  c.Op("LaserInverse", &FireLaserEvent::LaserInverse);
  c.Op("ResetAnimation", &FireLaserEvent::ResetAnimation);
}

void FireLaserEvent::FireLaser() {
  laserShooting = true;
  if (SceneObject* laser = Laser.get()) {
    if (SceneObject* beam = laser->Child(0); beam && !beam->ActiveSelf()) beam->SetActive(true);
    if (auto* a = laser->GetComponent<Animation>()) a->Play();
  }
  if (SoundManager* sound = SoundManager::Instance()) sound->Play_EnemyLaser();
  Invoke("LaserInverse", LaserDuration);
}

void FireLaserEvent::PullBack(bool play) {
  SceneObject* laser = Laser.get();
  auto* a = laser ? laser->GetComponent<Animation>() : nullptr;
  AnimationState* s = a ? a->State(kLaunch) : nullptr;
  if (!s) return;
  // A clip played backwards has to start from its end; at time 0 it would have nothing left to
  // run.
  s->SetNormalizedTime(1);
  s->SetSpeed(-1);
  if (play) a->Play(kLaunch);
}

void FireLaserEvent::LaserInverse() {
  // With dontInvertLaser false the state is still reversed but not played, and the reset that
  // follows runs all the same.
  PullBack(dontInvertLaser);
  Invoke("ResetAnimation", LaserDuration);
  laserShooting = false;
}

// Puts the launch clip back to forward play from its start, or the next shot would find it still
// reversed.
void FireLaserEvent::ResetAnimation() {
  SceneObject* laser = Laser.get();
  auto* a = laser ? laser->GetComponent<Animation>() : nullptr;
  if (AnimationState* s = a ? a->State(kLaunch) : nullptr) {
    s->SetNormalizedTime(0);
    s->SetSpeed(1);
  }
}
