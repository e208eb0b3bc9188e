/*
 * Carries a boss fight from the check of its template to the hand-over to the next stage.
 * StartComputation has to run before the parts' hit points are read, because it raises them in
 * place and sums them for the health bar. Control then passes through messages, coroutines and
 * timed Invokes: easing the scroll leads to the arrival clip, the waves arm successive slices of
 * one part list, and DestroyBoss schedules the warp zone, camera reset and unloading. A missing
 * manager, camera or bar skips its own step and the rest goes on.
 */
#include "game/bosses/BossVehicle.h"

#include <algorithm>
#include <string>

#include "engine/LoadContext.h"
#include "engine/Random.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/animation/Animation.h"
#include "engine/camera/Camera.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Colorable.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/audio_text/SoundManager.h"
#include "game/bosses/DialogRiziv.h"
#include "game/level/LevelGenerator.h"
#include "game/player/GameManager.h"
#include "game/player/PlaneManager.h"
#include "game/player/PlayStates.h"
#include "game/player/PopUpHandler.h"
#include "game/player/Zorvik.h"

using namespace engine;

namespace {
constexpr float kWarpZoneAfterPlane = 9, kWarpZoneAfterOthers = 11;
constexpr float kExplosionSoundPlane = 5, kExplosionSoundOthers = 7;
constexpr float kResetCameraAfter = 0.5f, kLoadAfter = 1.5f;
constexpr Vector3 kWarpZoneUnderCamera{0, 3.75f, 27};
constexpr float kWreckPush = 5, kWreckScrollSpeed = 4.5f;

// Returns `to` itself once the gap is at most one step, so the easing loop's exact float
// comparison can end. From 4.5 to 4 the results are about 4.3, 4.1 and then exactly 4.
float StepTowards(float from, float to) {
  const float d = to - from;
  return d > BossVehicle::kSpeedStepPerFrame    ? from + BossVehicle::kSpeedStepPerFrame
         : d < -BossVehicle::kSpeedStepPerFrame ? from - BossVehicle::kSpeedStepPerFrame
                                                : to;
}
}  // namespace

// A template that cannot run its fight is reported when it is loaded, not as a fight that never ends.
void BossVehicle::OnCreate() {
  const std::string file = "Boss template " + Object()->name;
  if (bossLevel < 1 || bossLevel > 3)
    throw ContentError(file, "bossLevel", "is " + std::to_string(bossLevel) + "; a boss variant is 1, 2 or 3");
  const WaveSizes w = WaveSizesOf(bossLevel);
  const int needed = w.first + w.second + turretsThirdWave;
  const PartList& list = Parts();
  const char* field = bossLevel == 1 ? "TurretsLevel1" : bossLevel == 2 ? "TurretsLevel2" : "TurretsLevel3";
  if (int(list.size()) < needed)
    throw ContentError(file, field,
                       "holds " + std::to_string(list.size()) + " parts; its waves need " + std::to_string(needed));
  for (size_t i = 0; i < size_t(needed); ++i)
    if (!list[i]) throw ContentError(file, std::string(field) + "/" + std::to_string(i), "names no part");
  if (bossColors.empty()) throw ContentError(file, "bossColors", "is empty; stages from 10 on draw from it");
}

void BossVehicle::Start() {
  camera = Camera::Main();
  StartComputation();
}

void BossVehicle::StartComputation() {
  // A second pass would add the bonuses on top of already raised hit points, so the flag is set
  // before any work starts.
  if (started_) return;
  started_ = true;
  const int stage = LevelGenerator::currentStage;
  if (stage >= kFirstColourStage && !bossColors.empty())
    Recolour(bossColors[size_t(Random::Range(0, int(bossColors.size()) - 1))]);

  PartField fields[kMaxPartFields];
  const int n = PartFields(fields);
  health = 0;
  // The total is rebuilt from the parts, dropping the template's value. A base of 0 stays 0 and
  // gets no bonus. With a base of 1000, a bonus of 1260 and weight 2, the field becomes 2260 and
  // adds 4520.
  for (int i = 0; i < n; ++i) {
    int& v = *fields[i].value;
    if (v != 0) v += PartBonus(fields[i].mainGun);
    health += fields[i].weight * v;
  }
  healthStart = health;

  healthBar = World::Find("BossHealthBar");
  healthText = nullptr;
  if (SceneObject* bar = healthBar.get())
    if (SceneObject* label = bar->FindChild("HealthBarText")) healthText = label->GetComponent<Text>();

  const WaveSizes w = WaveSizesOf(bossLevel);
  turretsFirstWave = w.first;
  turretsSecondWave = w.second;
  turretsThirdWave = 1;
  leftWingCount = rightWingCount = w.side;
  currentWave = turretsFirstWave;
  SetHealthBar();
}

// Upgrades lower the bonus while factorX is negative. With the default factors and main-gun level
// 3, a part gets 1300 - 60 = 1240 below stage 10 and the main gun 1950 - 60 = 1890. From stage 10
// the factorY share is scaled by s / 9: at stage 18 it doubles, giving 2540 and 3840.
int BossVehicle::PartBonus(bool mainGun) const {
  const int s = LevelGenerator::currentStage, g = Zorvik::mainGunLvl;
  if (mainGun) {
    if (s < 10) return int(float(factorY) * 1.5f + float(g * factorX));
    return int(float(factorY) * 1.5f * float(s) / 9.0f) + g * factorX;
  }
  if (s < 10) return factorY + g * factorX;
  return int(float(s * factorY) / 9.0f) + g * factorX;
}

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
  // Following starts even without a generator, and then uses the offset already stored.
  bossCanMove = true;
  if (LevelGenerator* level = LevelGenerator::Instance()) cameraOffsetY = level->currentBossCameraOffsetY;
}

Task BossVehicle::AdjustCameraSpeedForBoss() {
  co_await WaitSeconds(kEaseDelay);
  // The easing steps its own value: a dying plane's slow stop, pulling the same speed towards 0
  // every frame, would otherwise undo each step and the boss would never be placed.
  if (GameManager* game = GameManager::Instance()) {
    float eased = game->speed;
    while (eased != bgMovingSpeed) {
      co_await NextFrame();
      // The manager is fetched again after every wait because it may have gone by then; leaving
      // the loop still places the boss and returns control to the player.
      if (!(game = GameManager::Instance())) break;
      eased = StepTowards(eased, bgMovingSpeed);
      game->speed = eased;
    }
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
    plane->bossTimePart = false;
    // A plane that died during the introduction stays dead behind its screen: no guns, no steering.
    if (Zorvik::health >= 1) {
      plane->gameActive = true;
      plane->isShooting = true;
    } else {
      DialogRiziv::dialogPressed = false;
    }
    BackToPlay(*plane);
  }
}

void BossVehicle::BackToPlay(PlaneManager& plane) {
  if (Zorvik::health >= 1)
    if (PopUpHandler* popups = PopUpHandler::Instance()) popups->NormalDialog();
  plane.ResetCoordinates();
}

void BossVehicle::SetHealthBar() {
  // A total of 0 gives an empty bar instead of a division by zero. healthFillRate itself is not
  // clamped: -50 of 4000 stores -0.0125 while the bar shows 0.
  healthFillRate = healthStart != 0 ? float(health) / float(healthStart) : 0;
  if (SceneObject* bar = healthBar.get())
    if (auto* image = bar->GetComponent<Image>()) image->SetFillAmount(std::clamp(healthFillRate, 0.0f, 1.0f));
}

const BossVehicle::PartList& BossVehicle::Parts() const {
  static const PartList none;
  switch (bossLevel) {
    case 1: return TurretsLevel1;
    case 2: return TurretsLevel2;
    case 3: return TurretsLevel3;
    default: return none;
  }
}

// Indexes past the end and empty entries are skipped. With waves of 4 and 3 parts, the second wave
// arms indexes 4 to 6 and the third arms index 7.
void BossVehicle::Arm(int from, int count) {
  const PartList& list = Parts();
  for (int i = from; i < from + count && i < int(list.size()); ++i) {
    SceneObject* part = list[size_t(i)].get();
    if (!part) continue;
    // Colliders go on before the message, so a part's own FireAway can switch them off again, as
    // BottomLaserGun's does while its door is shut. In the reverse order that gun could be hit
    // early.
    for (Component* c : part->Components())
      if (auto* col = dynamic_cast<Collider2D*>(c)) col->SetEnabled(true);
    part->SendMessage("FireAway");
  }
}

void BossVehicle::FireAway() { Arm(0, turretsFirstWave); }

void BossVehicle::EnableSecondWave() { StartSequence("SecondWave", SecondWave()); }
void BossVehicle::EnableThirdWave() { StartSequence("ThirdWave", ThirdWave()); }

Task BossVehicle::SecondWave() {
  if (!Parts().empty()) {
    co_await WaitSeconds(kWaveGap);
    Arm(turretsFirstWave, turretsSecondWave);
  }
  currentWave = turretsSecondWave;
}

Task BossVehicle::ThirdWave() {
  if (!Parts().empty()) {
    co_await WaitSeconds(kWaveGap);
    Arm(turretsFirstWave + turretsSecondWave, turretsThirdWave);
  }
  currentWave = turretsThirdWave;
}

// Counted from this call, a plane's explosion sound stops at 5 s, the warp zone comes at 9, the
// camera resets at 9.5 and the unloading starts at 10.5; for the others it is 7, 11, 11.5 and
// 12.5.
void BossVehicle::DestroyBoss() {
  PopUpHandler* popups = PopUpHandler::Instance();
  if (popups) popups->bossDestroyed = true;
  StopMovementSound();
  if (SoundManager* sound = SoundManager::Instance()) {
    sound->Stop_BossMusic();
    sound->Play_BossExplosion();
  }
  SceneObject* holder = Object()->Child(0);
  auto* clips = holder ? holder->GetComponent<Animation>() : nullptr;
  if (IsPlane()) {
    // bossCanMove is left alone here, so a dying plane goes on following the camera.
    if (clips) clips->Play("DeathAnimation");
    PopUpHandler::popupType = PopupType::ConfirmationMessage;
    Invoke("BossDestroyed", kWarpZoneAfterPlane);
    Invoke("StopBossExplosion", kExplosionSoundPlane);
  } else {
    Object()->Translate({0, 0, kWreckPush});
    bossCanMove = false;  // the wreck stays where it is and the world carries it off
    if (clips) clips->Stop();
    if (Zorvik* plane = Zorvik::Instance()) StartSequence(plane->MoveCameraSlowly(kWreckScrollSpeed));
    Invoke("BossDestroyed", kWarpZoneAfterOthers);
    Invoke("StopBossExplosion", kExplosionSoundOthers);
  }
  if (PlaneManager* plane = PlaneManager::Instance()) plane->dontSlowTime = SlowTimeBlock::UntilNextStage;
}

void BossVehicle::StopBossExplosion() {
  if (SoundManager* sound = SoundManager::Instance()) sound->Stop_BossExplosion();
}

void BossVehicle::BossDestroyed() {
  LevelGenerator* level = LevelGenerator::Instance();
  Camera* main = Camera::Main();
  // Without a prefab path, generator or camera no warp zone appears, but the timers below still
  // run, so the stage still ends.
  if (level && main && !level->warpZonePrefab.path.empty()) {
    SceneObject* warp = World::Instantiate(level->warpZonePrefab.path, main->Object());
    warp->SetLocalPosition(kWarpZoneUnderCamera);
  }
  Invoke("ResetCameraPosition", kResetCameraAfter);
  Invoke("StartLoadNewStage", kLoadAfter);
  if (GameManager* game = GameManager::Instance()) game->bossTime = false;
}

void BossVehicle::ResetCameraPosition() {
  // The side pan (the camera's parent) and the climb (the scroller above it) are two objects in our
  // rig: both go back to the origin, so the camera, the plane and the stage-clear panel meet there.
  if (Camera* main = Camera::Main())
    for (SceneObject* o = main->Object()->Parent(); o; o = o->Parent()) {
      // Every ancestor is reset, keeping its own z; the camera's local position is not touched.
      const Vector3 p = o->LocalPosition();
      o->SetLocalPosition({0, 0, p.z});
    }
  if (GameManager* game = GameManager::Instance()) game->speed = 0;
  if (LevelGenerator* level = LevelGenerator::Instance()) level->StageClear();
}

void BossVehicle::StartLoadNewStage() {
  // After this the code uses no member of the vehicle, only the generator's own instance.
  World::Destroy(Object());
  if (LevelGenerator* level = LevelGenerator::Instance()) level->DestroyTerrains();
}

// Only the first Colorable on each object is painted, and a path that finds nothing is skipped.
void BossVehicle::Tint(const char* const* paths, int count, Color c) {
  for (int i = 0; i < count; ++i)
    if (SceneObject* o = Object()->FindChild(paths[i]))
      for (Component* comp : o->Components())
        if (auto* paint = dynamic_cast<Colorable*>(comp)) {
          paint->SetColor(c);
          break;
        }
}
