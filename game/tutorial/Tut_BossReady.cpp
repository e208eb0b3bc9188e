/*
 * Handles named animation events by changing clips, sounds and child objects. One freezes the
 * arrival clip, one starts the flight sound, and one shows the blast and shakes the camera. A
 * missing object or component just skips its own step.
 */
#include "game/tutorial/Tut_BossReady.h"

#include "engine/ComponentTypes.h"

#include "engine/SceneObject.h"
#include "engine/animation/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/camera/Camera.h"
#include "game/audio_text/SoundManager.h"

using namespace engine;

void Tut_BossReady::Describe(ClassBuilder<Tut_BossReady>& c) {
  c.Inherit<BossReady>();
  c.Op("TemporarilyStop", &Tut_BossReady::TemporarilyStop);
  c.Op("LaunchingBomb", &Tut_BossReady::LaunchingBomb);
  c.Op("BombExplode", &Tut_BossReady::BombExplode);
}

void Tut_BossReady::TemporarilyStop() {
  // A speed of 0 holds the clip at its present pose without stopping it, so raising the speed
  // again carries on from there.
  if (auto* a = Object()->GetComponent<Animation>())
    if (AnimationState* s = a->State(kArrival)) s->SetSpeed(0);
}

void Tut_BossReady::LaunchingBomb() {
  SoundManager* s = SoundManager::Instance();
  AudioSource* meteor = s ? s->meteorMovement.get() : nullptr;
  // The source is played directly, so the sound setting has to be checked here.
  if (meteor && SoundManager::soundOn == 1) meteor->Play();
}

void Tut_BossReady::BombExplode() {
  if (SoundManager* s = SoundManager::Instance()) s->Play_LaunchBomb();
  if (SceneObject* cloud = Object()->FindChild("BombCloud")) cloud->SetActive(true);
  if (SceneObject* weapon = Object()->FindChild("Weapon")) weapon->SetActive(false);
  // The shake is whatever default clip the main camera's Animation holds.
  if (Camera* main = Camera::Main())
    if (auto* shake = main->Object()->GetComponent<Animation>()) shake->Play();
}
