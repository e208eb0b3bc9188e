/*
 * Turns the cannon towards the player every frame until it dies, while its door timer runs from
 * Start rather than from arming. FireAway therefore only enables the pipe colliders, and FireLaser
 * plays its clip on the animation looked up at Start. Without a player the cannon holds its angle.
 */
#include "game/bosses/CannonTank.h"

#include <algorithm>
#include <cmath>

#include "engine/ComponentTypes.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/physics/Collider2D.h"
#include "game/bosses/BossTurret.h"
#include "game/player/PlaneManager.h"

using namespace engine;

void CannonTank::Describe(ClassBuilder<CannonTank>& c) {
  DescribeLaserGun(c);
  DescribeTank(c);
  c.Field("shotAnimation", &CannonTank::shotAnimation);
  c.Field("doorAnimation", &CannonTank::doorAnimation);
  c.Field("baseHit", &CannonTank::baseHit);
  c.Field("pipe1Hit", &CannonTank::pipe1Hit);
  c.Field("pipe2Hit", &CannonTank::pipe2Hit);
  c.Field("pipe3Hit", &CannonTank::pipe3Hit);
  c.Field("damaged", &CannonTank::damaged);
  c.Op("TargetAndFire", &CannonTank::TargetAndFire);
  c.Op("TurnOnPipeColliders", &CannonTank::TurnOnPipeColliders);
}

void CannonTank::Start() {
  BossLaserGun::Start();
  shotAnimation = AnimationAbove(3);
  Invoke("LaserArrival", kDoorOpensAfter);
}

void CannonTank::Update() { TargetAndFire(); }

void CannonTank::TargetAndFire() {
  if (Dead()) return;
  const PlaneManager* player = PlaneManager::Instance();
  if (!player) return;
  SceneObject* self = Object();
  // std::remainder brings angles into -180 to 180, so 350 counts as -10 and the turn does not go
  // the long way round. An aim of 100 is held at 60, and at 24 degrees per second a frame of 0.02
  // s turns at most 0.48 degrees.
  const float aim = std::remainder(BossTurret::AimAngle(self->Position(), player->Object()->Position()), 360.0f);
  const float target = std::clamp(aim, -kWidestTurn, kWidestTurn);
  const float current = std::remainder(self->EulerAngles().z, 360.0f);
  const float most = kTurnPerSecond * Time::deltaTime;
  self->SetEulerAngles({0, 0, current + std::clamp(target - current, -most, most)});
}

// Its door and its beam keep their own clock from the activation; arming only makes it a target.
void CannonTank::FireAway() { TurnOnPipeColliders(); }

void CannonTank::FireLaser() {
  if (Animation* a = shotAnimation.get()) a->Play(kFire);
}

void CannonTank::TurnOnPipeColliders() {
  // The colliders are on the parent of each pipe's flash renderer, so they are reached through it.
  for (const Ref<Renderer>* pipe : {&pipe1Hit, &pipe2Hit, &pipe3Hit})
    if (const Renderer* r = pipe->get())
      if (SceneObject* holder = r->Object()->Parent())
        for (Component* c : holder->Components())
          if (auto* col = dynamic_cast<Collider2D*>(c)) col->SetEnabled(true);
}

void CannonTank::ShowHitFlash(bool on) {
  for (const Ref<Renderer>* r : {&baseHit, &pipe1Hit, &pipe2Hit, &pipe3Hit}) Draw(*r, on);
}
