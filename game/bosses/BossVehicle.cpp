#include "game/bosses/BossVehicle.h"

#include "engine/SceneObject.h"
#include "engine/animation/Animation.h"
#include "engine/camera/Camera.h"
#include "game/level/LevelGenerator.h"
#include "game/player/GameManager.h"
#include "game/player/PlaneManager.h"
#include "game/player/PopUpHandler.h"

using namespace engine;

void BossVehicle::Start() { camera = Camera::Main(); }

void BossVehicle::Update() {
  if (!bossCanMove) return;
  if (!camera) camera = Camera::Main();
  if (const Camera* c = camera.get()) {
    SceneObject* o = Object();
    const Vector3 p = o->Position();
    o->SetPosition({p.x, c->Object()->Position().y + float(cameraOffsetY), p.z});
  }
}

void BossVehicle::GetAvailableTerrainType() {
  if (LevelGenerator* level = LevelGenerator::Instance()) level->currentBossAvailableTerrainType = availableTerrainType;
}

void BossVehicle::AdjustSpeed() { StartSequence("AdjustCameraSpeedForBoss", AdjustCameraSpeedForBoss()); }

void BossVehicle::SetCameraOffsetY() {
  bossCanMove = true;
  if (LevelGenerator* level = LevelGenerator::Instance()) cameraOffsetY = level->currentBossCameraOffsetY;
}

Task BossVehicle::AdjustCameraSpeedForBoss() {
  co_await WaitSeconds(kEaseDelay);
  for (;;) {
    GameManager* game = GameManager::Instance();
    if (!game || game->speed == bgMovingSpeed) break;
    co_await NextFrame();
    if (!(game = GameManager::Instance())) break;
    const float d = bgMovingSpeed - game->speed;
    game->speed = d > kSpeedStepPerFrame ? game->speed + kSpeedStepPerFrame
                  : d < -kSpeedStepPerFrame ? game->speed - kSpeedStepPerFrame
                                            : bgMovingSpeed;
  }
  if (LevelGenerator* level = LevelGenerator::Instance()) level->Object()->SendMessage("PositionBoss");
  if (SceneObject* holder = Object()->Child(0))
    if (auto* a = holder->GetComponent<Animation>()) {
      a->Play();
      a->PlayQueued(MovementAnimation());
    }
  StartMovementSound();
  if (PlaneManager* plane = PlaneManager::Instance()) {
    plane->dontSlowTime = SlowTimeBlock::None;
    plane->gameActive = true;
    plane->isShooting = true;
    plane->bossTimePart = false;
    if (PopUpHandler* popups = PopUpHandler::Instance()) popups->NormalDialog();
    plane->ResetCoordinates();
  }
}
