/*
 * Links the life of one boss part to its vehicle. Hits and death lower the vehicle's total and
 * refresh its bar, with remaining_ recording what the part still owes; CountDown then lowers the
 * side and wave counts kept on the vehicle, which decide when the next wave opens.
 */
#include "game/bosses/BossPart.h"

#include "engine/SceneObject.h"
#include "engine/render/Renderer.h"
#include "game/audio_text/SoundManager.h"
#include "game/bosses/BossStars.h"
#include "game/bosses/BossVehicle.h"

using namespace engine;

void BossPart::HideTurret() { Activate(wholeParent, false); }
void BossPart::ShowTurret() { Activate(wholeParent, true); }

void BossPart::Draw(const Ref<Renderer>& r, bool on) {
  if (Renderer* x = r.get()) x->SetEnabled(on);
}

void BossPart::Activate(const Ref<SceneObject>& o, bool on) {
  if (SceneObject* x = o.get()) x->SetActive(on);
}

BossVehicle* BossPart::StartedVehicle() const {
  BossVehicle* v = Vehicle();
  if (v) v->StartComputation();
  return v;
}

void BossPart::TakeHealth(int baseField) {
  health = baseField;
  remaining_ = health;
}

void BossPart::OnHit(int damage) {
  remaining_ = health;
  if (BossVehicle* v = Vehicle()) {
    v->health -= damage;
    v->SetHealthBar();
  }
  if (SoundManager* sound = SoundManager::Instance()) sound->Play_BossTurretHit();
}

void BossPart::OnDeath(int) {
  // The total pays only what this part still had, so one part never costs the bar twice.
  if (BossVehicle* v = Vehicle()) {
    // Subtracts what was left, not the size of the blow: a part with 30 left that takes 100 costs
    // the total 30.
    v->health -= remaining_;
    v->SetHealthBar();
  }
  remaining_ = 0;
  if (SoundManager* sound = SoundManager::Instance()) sound->Play_BossTurretExplosion();
  if (BossStars* stars = BossStars::Instance()) {
    stars->spawnPosition = Object()->Position();
    stars->GenerateCoins(kMinStars, kMaxStars);
  }
  StopFiring();
  if (SceneObject* parent = Object()->Parent()) parent->SetActive(false);
  DeathLook();
  Activate(explosion, true);
}

void BossPart::CountDown() {
  BossVehicle* v = Vehicle();
  if (!v) return;
  if (SidePart()) {
    // A reference, so the decrement changes the vehicle's own count.
    int& side = leftWing ? v->leftWingCount : v->rightWingCount;
    if (--side == 0) SideDestroyed();
  }
  // The test is for exactly 0, so one death opens the next wave: from 2, the first leaves 1 and
  // the second opens it.
  if (--v->currentWave == 0) {
    if (Wave() == 1) v->EnableSecondWave();
    else v->EnableThirdWave();
  }
}
