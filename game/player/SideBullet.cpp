/*
 * Flies a reusable pair of bullets. While `available` is true the pair waits; setting
 * `initialized` launches it on the next Update, which then moves both halves each frame until they
 * are outside the side bounds and parks them for reuse.
 */
#include "game/player/SideBullet.h"

#include "engine/ComponentTypes.h"

#include <cmath>

#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/animation/Animation.h"
#include "game/player/PlaneManager.h"

using namespace engine;

void SideBullet::Describe(ClassBuilder<SideBullet>& c) {
  c.Field("available", &SideBullet::available);
  c.Field("initialized", &SideBullet::initialized);
  c.Field("angle", &SideBullet::angle);
}

void SideBullet::ResetStatics() { speed = 35; }

void SideBullet::OnCreate() {
  SceneObject* self = Object();
  leftBulletHolder = self->Child(0);
  rightBulletHolder = self->Child(1);
  leftBullet = leftBulletHolder ? leftBulletHolder->FindChild("Bullet_L") : nullptr;
  rightBullet = rightBulletHolder ? rightBulletHolder->FindChild("Bullet_R") : nullptr;
}

void SideBullet::Update() {
  PlaneManager* pm = PlaneManager::Instance();
  SceneObject* left = leftBulletHolder.get();
  SceneObject* right = rightBulletHolder.get();
  if (!pm || !left || !right) return;
  SceneObject* self = Object();
  if (available) {
    if (!initialized) return;
    // Both flags drop together, so one request gives one launch.
    available = false;
    initialized = false;
    if (SceneObject* muzzle = pm->sideFirePosition.get()) self->SetPosition(muzzle->Position());
    for (SceneObject* half : {left, right})
      if (Animation* a = half->GetComponent<Animation>()) a->Play();
  }
  // Both halves must be out; one alone keeps flying until the other has left too.
  if (left->Position().x < pm->boundLeft && right->Position().x > pm->boundRight) {
    available = true;
    self->SetLocalPosition(kParked);
    left->SetLocalPosition(kLeftHome);
    right->SetLocalPosition(kRightHome);
    // Switched on again here, so the next launch starts with both pictures visible.
    for (SceneObject* half : {left, right})
      if (SceneObject* picture = half->Child(0)) picture->SetActive(true);
    return;
  }
  // At 60 degrees the direction is about (0.5, 0.87), and the left half gets (-0.5, 0.87).
  float a = angle * kDegToRad;
  direction = Vector3{std::cos(a), std::sin(a), 0};
  direction = direction * (1.0f / direction.Length());
  // The pictures turn oppositely: at 60 degrees, by 30 and -30.
  if (SceneObject* b = leftBullet.get()) b->SetEulerAngles({0, 0, 90 - angle});
  if (SceneObject* b = rightBullet.get()) b->SetEulerAngles({0, 0, angle - 90});
  minusDirection = {-direction.x, direction.y, direction.z};
  float step = Time::deltaTime * float(speed);
  right->Translate(direction * step);
  left->Translate(minusDirection * step);
}
