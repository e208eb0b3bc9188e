/*
 * Turns two named animation events into calls on other objects and keeps no state: each looks up
 * its target when it fires and does nothing if the target is absent.
 */
#include "game/bosses/BossInterfaceArrivalAnimEvent.h"

#include "engine/ComponentTypes.h"
#include "engine/World.h"
#include "engine/animation/Animation.h"
#include "game/audio_text/SoundManager.h"
#include "game/bosses/FindInScene.h"

using namespace engine;

void BossInterfaceArrivalAnimEvent::Describe(ClassBuilder<BossInterfaceArrivalAnimEvent>& c) {
  c.Op("BossInterfaceShow", &BossInterfaceArrivalAnimEvent::BossInterfaceShow);
  c.Op("BossTimeSound", &BossInterfaceArrivalAnimEvent::BossTimeSound);
}

void BossInterfaceArrivalAnimEvent::BossInterfaceShow() {
  // The clip sits on the inner AnimationHolder, so the path must reach it.
  if (SceneObject* holder = FindInScene("BossHealthArmorScoreHolder/AnimationHolder"))
    if (auto* a = holder->GetComponent<Animation>()) a->Play();
}

void BossInterfaceArrivalAnimEvent::BossTimeSound() {
  if (SoundManager* sound = SoundManager::Instance()) sound->Play_BossTime();
}
