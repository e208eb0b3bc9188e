/*
 * Turns animation events into messages and sounds. The handlers are registered by name in
 * Describe, keep no state and do nothing when the object or SoundManager they need is absent. The
 * three plane sound handlers first ask OnPlaneBoss, so on another boss they stay silent.
 */
#include "game/bosses/BossReady.h"

#include "engine/ComponentTypes.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/animation/Animation.h"
#include "game/audio_text/SoundManager.h"
#include "game/bosses/FindInScene.h"

using namespace engine;

void BossReady::Describe(ClassBuilder<BossReady>& c) {
  c.Op("Ready", &BossReady::Ready);
  c.Op("BossPlaneArrival", &BossReady::BossPlaneArrival);
  c.Op("BossPlaneMovement", &BossReady::BossPlaneMovement);
  c.Op("StopPlaneMovementSound", &BossReady::StopPlaneMovementSound);
  c.Op("SenseiExplanation", &BossReady::SenseiExplanation);
}

void BossReady::Ready() {
  // FireAway goes to the parent, not to this object, and the music starts even if there is no
  // parent.
  if (SceneObject* root = Object()->Parent()) root->SendMessage("FireAway");
  if (SoundManager* sound = SoundManager::Instance()) sound->Play_BossMusic();
}

// Decides by the parent's name: it must contain "Plane" with a capital P, so renaming the boss
// root can silence its sounds.
bool BossReady::OnPlaneBoss() const {
  const SceneObject* parent = Object()->Parent();
  return parent && parent->name.find("Plane") != std::string::npos;
}

void BossReady::BossPlaneArrival() {
  if (!OnPlaneBoss()) return;
  if (SoundManager* sound = SoundManager::Instance()) sound->Play_BossPlaneArrival();
}

void BossReady::BossPlaneMovement() {
  if (!OnPlaneBoss()) return;
  if (SoundManager* sound = SoundManager::Instance()) sound->Play_BossPlaneMovement();
}

void BossReady::StopPlaneMovementSound() {
  if (!OnPlaneBoss()) return;
  if (SoundManager* sound = SoundManager::Instance()) sound->Stop_BossPlaneMovement();
}

void BossReady::SenseiExplanation() {
  if (SceneObject* box = FindInScene("BossDialogHolder/AnimationHolder"))
    if (auto* a = box->GetComponent<Animation>()) a->Play("DialogArrivalSenseiShop");
  if (SoundManager* sound = SoundManager::Instance()) sound->Play_DialogPopupArrival();
}
