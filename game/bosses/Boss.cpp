/*
 * Runs a boss fight from banner to victory. SummonBoss sets two timers, one to remove the banner
 * and one to show the body, and the latter also starts a sequence that eases the shared
 * GameManager speed to this boss's own. Bullets then arrive through OnTriggerEnter until Die
 * clears the boss-time flag and leaves a last timer to call StartLoadNewStage.
 */
#include "game/bosses/Boss.h"

#include "engine/ComponentTypes.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/camera/Camera.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Renderer.h"
#include "game/level/LevelGenerator.h"
#include "game/level/OffsetTexture.h"
#include "game/player/GameManager.h"

using namespace engine;

namespace {
// Seconds. The first two both count from SummonBoss, so the screen is free of banner and body for
// 0.7 s between them; the third counts from Die.
constexpr float kHideTextAfter = 1.5f, kShowBossAfter = 2.2f, kLoadAfterDeath = 1;
constexpr float kSpeedStep = 0.2f;

// Switches only the renderer, so the object itself stays active. A null object or one without a
// renderer is skipped, which lets callers pass a lookup result straight in.
void Draw(SceneObject* o, bool on) {
  if (o)
    if (auto* r = o->GetComponent<Renderer>()) r->SetEnabled(on);
}
SceneObject* UnderCamera(const char* name) {
  const Camera* c = Camera::Main();
  return c ? c->Object()->FindChild(name) : nullptr;
}
}  // namespace

void Boss::Describe(ClassBuilder<Boss>& c) {
  c.Field("availableTerrainType", &Boss::availableTerrainType);
  c.Field("bgMovingSpeed", &Boss::bgMovingSpeed);
  c.Field("health", &Boss::health);
  c.Field("TurretsOrder", &Boss::TurretsOrder);
  c.Op("SummonBoss", &Boss::SummonBoss);
  c.Op("ShowBoss", &Boss::ShowBoss);
  c.Op("HideBossText", &Boss::HideBossText);
  c.Op("AdjustCameraSpeedForBoss", &Boss::AdjustCameraSpeedForBoss);
  c.Op("TurnOffDamageSprite", &Boss::TurnOffDamageSprite);
  c.Op("StartLoadNewStage", &Boss::StartLoadNewStage);
}

void Boss::SummonBoss() {
  Draw(World::Find("BossTime"), true);
  Invoke("HideBossText", kHideTextAfter);
  Invoke("ShowBoss", kShowBossAfter);
}

void Boss::HideBossText() { Draw(World::Find("BossTime"), false); }

void Boss::ShowBoss() {
  if (SceneObject* body = UnderCamera("BossTepach")) body->SetActive(true);
  StartSequence("AdjustCameraSpeedForBoss", AdjustCameraSpeedForBoss());
}

// Moves the speed by at most 0.2 a frame and lands exactly on the target: from 3.5 to 4 it goes
// 3.7, 3.9, 4. The exact last step matters, since the loop ends on equality and would otherwise
// swing around the target for ever.
Task Boss::AdjustCameraSpeedForBoss() {
  for (;;) {
    GameManager* game = GameManager::Instance();
    if (!game || game->speed == bgMovingSpeed) co_return;
    const float d = bgMovingSpeed - game->speed;
    game->speed = d > kSpeedStep ? game->speed + kSpeedStep : d < -kSpeedStep ? game->speed - kSpeedStep : bgMovingSpeed;
    co_await NextFrame();
  }
}

void Boss::OnTriggerEnter(Collider2D& other) {
  SceneObject* bullet = other.Object();
  if (bullet->tag != "PlayerBullet") return;
  // Health is tested before the hit is subtracted: from 400, 80 bullets of 5 bring it to 0 and the
  // 81st calls Die.
  if (health < 1) {
    Die();
    return;
  }
  health -= kDamagePerHit;
  bullet->SetActive(false);
  if (SceneObject* bar = Object()->FindChild("HealthBar")) {
    Vector3 s = bar->LocalScale();
    // The bar loses 1/80 of its full scale per hit, matching 400 / 5 = 80 hits. Change the health
    // or the damage per hit and this step must change too.
    s.x -= kBarPerHit;
    bar->SetLocalScale(s);
  }
  Draw(Object()->FindChild("BossHit"), true);
  StartSequence("TurnOffDamageSprite", TurnOffDamageSprite());
}

Task Boss::TurnOffDamageSprite() {
  co_await WaitSeconds(kHitFlash);
  Draw(Object()->FindChild("BossHit"), false);
}

void Boss::Die() {
  // Delayed calls outlive the deactivation: the next stage still starts.
  Object()->SetActive(false);
  Draw(UnderCamera("Splendid"), true);
  Camera* camera = Camera::Main();
  if (SceneObject* warp = World::Find("WarpZone")) {
    if (auto* scroll = warp->GetComponent<OffsetTexture>()) scroll->SetEnabled(true);
    if (camera) {
      const Vector3 p = warp->Position();
      warp->SetPosition({p.x, camera->Object()->Position().y, p.z});
      warp->SetParent(camera->Object());
    }
    Draw(warp, true);
  }
  // The warp zone was made a child of the camera above, so it travels along with this jump.
  if (camera) camera->Object()->SetPosition({0, 0, -30});
  if (GameManager* game = GameManager::Instance()) game->bossTime = false;
  Invoke("StartLoadNewStage", kLoadAfterDeath);
}

// Runs one second after Die, which is how long the victory sprite stays visible.
void Boss::StartLoadNewStage() {
  Draw(UnderCamera("Splendid"), false);
  if (LevelGenerator* level = LevelGenerator::Instance()) level->DestroyTerrains();
}
