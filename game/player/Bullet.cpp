/*
 * Runs one pooled bullet as a small state machine over `available` and `initialized`. A parked
 * bullet waits until a shot sets `initialized`; the next Update moves it to the muzzle and starts
 * it climbing. Later frames carry it up until it passes the top bound, where it parks itself for
 * reuse.
 */
#include "game/player/Bullet.h"

#include "engine/ComponentTypes.h"

#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/animation/Animation.h"
#include "game/player/PlaneManager.h"

using namespace engine;

void Bullet::Describe(ClassBuilder<Bullet>& c) {
  c.Field("available", &Bullet::available);
  c.Field("initialized", &Bullet::initialized);
  c.Op("PlayBulletLaunchAnimation", &Bullet::PlayBulletLaunchAnimation);
}

void Bullet::ResetStatics() { speed = 70; }

void Bullet::Update() {
  PlaneManager* pm = PlaneManager::Instance();
  if (!pm) return;
  SceneObject* self = Object();
  if (available) {
    if (!initialized) return;
    available = false;
    initialized = false;
    if (SceneObject* muzzle = pm->firePosition.get()) self->SetPosition(muzzle->Position());
    PlayBulletLaunchAnimation();
  }
  // The bound travels with the view, so it is read anew each frame.
  if (self->Position().y > pm->boundUp) {
    available = true;
    self->SetLocalPosition(kParked);
    // An enemy that was hit switched the picture off; the bullet flew on without it.
    for (int half = 0; half < 2; ++half)
      if (SceneObject* h = self->Child(half))
        if (SceneObject* picture = h->Child(0)) picture->SetActive(true);
    return;
  }
  // At 70 units per second, a 0.02 s frame moves the bullet 1.4 units along its own up axis.
  self->Translate(self->Rotation() * Vector3{0, Time::deltaTime * float(speed), 0});
}

void Bullet::PlayBulletLaunchAnimation() {
  for (int half = 0; half < 2; ++half)
    if (SceneObject* h = Object()->Child(half))
      if (Animation* a = h->GetComponent<Animation>()) a->Play();
}
