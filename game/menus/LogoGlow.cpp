/*
 * Supplies small actions that are registered by name in Describe: most start or stop a sound, the
 * others destroy, switch off or detach scene objects, and EndComic leaves for the main scene.
 * Sounds go either through one of two sound managers or through an AudioSource on an object near
 * this one. Targets are checked for null, so an action whose target is absent skips that step.
 * Glow and OpenDoor belong together and share the static soundOn and forceTurnOff.
 */
#include "game/menus/LogoGlow.h"

#include "engine/ComponentTypes.h"

#include "engine/SceneObject.h"
#include "engine/Scenes.h"
#include "engine/Settings.h"
#include "engine/World.h"
#include "engine/animation/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/camera/BoxCollider.h"
#include "engine/camera/Camera.h"
#include "game/audio_text/SoundManager.h"
#include "game/audio_text/SoundManager_ComicScene.h"
#include "game/level/LevelGenerator.h"
#include "game/player/Zorvik.h"

using namespace engine;

namespace {
// Both managers can be absent, so callers test the pointer and stay silent without one.
SoundManager* Sound() { return SoundManager::Instance(); }
SoundManager_ComicScene* Comic() { return SoundManager_ComicScene::Instance(); }

AudioSource* SourceOf(SceneObject* o) { return o ? o->GetComponent<AudioSource>() : nullptr; }
// Stop uses this test too, so with soundOn other than 1 the source is left as it is.
bool CanSound(AudioSource* s) { return s && !s->clip.empty() && SoundManager::soundOn == 1; }
// A source already playing is left alone, so repeated calls do not restart the sound.
void PlayOnce(SceneObject* o) {
  if (AudioSource* s = SourceOf(o); CanSound(s) && !s->IsPlaying()) s->Play();
}
void Stop(SceneObject* o) {
  if (AudioSource* s = SourceOf(o); CanSound(s)) s->Stop();
}
// Takes the object out of its parent so that it no longer moves with it, while it stays where it
// is.
void DetachKeepingPlace(SceneObject* o) {
  if (o) o->SetParent(nullptr, true);
}
}  // namespace

void LogoGlow::Describe(ClassBuilder<LogoGlow>& c) {
  c.Op("Glow", &LogoGlow::Glow);
  c.Op("OpenDoor", &LogoGlow::OpenDoor);
  c.Op("Clouds", &LogoGlow::Clouds);
  c.Op("Meteor", &LogoGlow::Meteor);
  c.Op("MissileLaunch", &LogoGlow::MissileLaunch);
  c.Op("GoblinLaugh", &LogoGlow::GoblinLaugh);
  c.Op("BombCountdown", &LogoGlow::BombCountdown);
  c.Op("BombLaunchMissiles", &LogoGlow::BombLaunchMissiles);
  c.Op("EnemyExplode", &LogoGlow::EnemyExplode);
  c.Op("BombMissileLaunch", &LogoGlow::BombMissileLaunch);
  c.Op("StartComicMusic", &LogoGlow::StartComicMusic);
  c.Op("PlayBeepSound", &LogoGlow::PlayBeepSound);
  c.Op("PlaySwoosh1", &LogoGlow::PlaySwoosh1);
  c.Op("PlaySwoosh2", &LogoGlow::PlaySwoosh2);
  c.Op("PlaySwoosh3", &LogoGlow::PlaySwoosh3);
  c.Op("PlaySwoosh4", &LogoGlow::PlaySwoosh4);
  c.Op("PlayClickToAnswer", &LogoGlow::PlayClickToAnswer);
  c.Op("BombBroken", &LogoGlow::BombBroken);
  c.Op("GoblinTesla", &LogoGlow::GoblinTesla);
  c.Op("GoblinMaceHit", &LogoGlow::GoblinMaceHit);
  c.Op("GoblinMaceSwinging", &LogoGlow::GoblinMaceSwinging);
  c.Op("GoblinJetpackTesla", &LogoGlow::GoblinJetpackTesla);
  c.Op("StopGoblinTesla", &LogoGlow::StopGoblinTesla);
  c.Op("StopGoblinMaceSwinging", &LogoGlow::StopGoblinMaceSwinging);
  c.Op("StopGoblinTesla_LeftScene", &LogoGlow::StopGoblinTesla_LeftScene);
  c.Op("StopBombBroken", &LogoGlow::StopBombBroken);
  c.Op("StopGoblinMaceSwinging_LeftScene", &LogoGlow::StopGoblinMaceSwinging_LeftScene);
  c.Op("DestroyEnemy", &LogoGlow::DestroyEnemy);
  c.Op("DestroyEnemyKamikaze", &LogoGlow::DestroyEnemyKamikaze);
  c.Op("DeactivateKamikaza", &LogoGlow::DeactivateKamikaza);
  c.Op("MineExplode", &LogoGlow::MineExplode);
  c.Op("JetPackDeath", &LogoGlow::JetPackDeath);
  c.Op("HommingParent", &LogoGlow::HommingParent);
  c.Op("HommingParentHelicopter", &LogoGlow::HommingParentHelicopter);
  c.Op("LongBulletParent", &LogoGlow::LongBulletParent);
  c.Op("EndComic", &LogoGlow::EndComic);
}

// Mutes the game until OpenDoor. The flag is set only when sound was on, so a player who had
// soundOn at 0 does not get sound back from OpenDoor. The glow sound is requested first, while
// soundOn still has its old value.
void LogoGlow::Glow() {
  if (SoundManager* s = Sound()) s->Play_LogoGlow();
  if (SoundManager::soundOn == 1) {
    SoundManager::soundOn = 0;
    SoundManager::forceTurnOff = true;
  }
}

void LogoGlow::OpenDoor() {
  // Sound comes back after the glow, and only once: a flag left set would switch sound back on at the
  // next logo arrival after the player had switched it off.
  if (SoundManager::forceTurnOff) {
    SoundManager::soundOn = 1;
    SoundManager::forceTurnOff = false;
  }
  // Comes after the restore, so soundOn is back at its old value when the door sound is requested.
  if (SoundManager* s = Sound()) s->Play_DoorOpening();
}

void LogoGlow::Clouds() {
  // Only the presence of the key counts, not its value. Without it the clouds sound in any scene;
  // with it, only outside MainScene and with a checkpoint set.
  bool firstLaunch = !Settings::HasKey("TutorialCompleted");
  if (firstLaunch || (Scenes::ActiveName() != "MainScene" && LevelGenerator::checkpoint))
    if (SoundManager* s = Sound()) s->Play_CloudsPassing();
}

void LogoGlow::Meteor() { if (SoundManager* s = Sound()) s->Play_MeteorMovement(); }
void LogoGlow::MissileLaunch() { if (SoundManager* s = Sound()) s->Play_MissileLaunch(); }
void LogoGlow::GoblinLaugh() { if (SoundManager* s = Sound()) s->Play_GoblinLaugh(); }
void LogoGlow::BombCountdown() { if (SoundManager* s = Sound()) s->Play_BombCountdown(); }
void LogoGlow::BombLaunchMissiles() { if (SoundManager* s = Sound()) s->Play_BombLaunchMissiles(); }
void LogoGlow::EnemyExplode() { if (SoundManager* s = Sound()) s->Play_EnemyPlaneExplode(); }
// Shares its sound with BombLaunchMissiles.
void LogoGlow::BombMissileLaunch() { if (SoundManager* s = Sound()) s->Play_BombLaunchMissiles(); }

// The comic sounds have a manager of their own; without it these calls do nothing.
void LogoGlow::StartComicMusic() { if (auto* c = Comic()) c->Play_ComicMusic(); }
void LogoGlow::PlayBeepSound() { if (auto* c = Comic()) c->Play_BeepSound(); }
void LogoGlow::PlaySwoosh1() { if (auto* c = Comic()) c->Play_Swoosh1(); }
void LogoGlow::PlaySwoosh2() { if (auto* c = Comic()) c->Play_Swoosh2(); }
void LogoGlow::PlaySwoosh3() { if (auto* c = Comic()) c->Play_Swoosh3(); }
void LogoGlow::PlaySwoosh4() { if (auto* c = Comic()) c->Play_Swoosh4(); }
void LogoGlow::PlayClickToAnswer() { if (auto* c = Comic()) c->Play_ClickToAnswer(); }

// The first three play the source on this object, while GoblinMaceSwinging uses the parent's. A
// stop method has to reach the same source as the start it answers.
void LogoGlow::BombBroken() { PlayOnce(Object()); }
void LogoGlow::GoblinTesla() { PlayOnce(Object()); }
void LogoGlow::GoblinMaceHit() { PlayOnce(Object()); }
void LogoGlow::GoblinMaceSwinging() { PlayOnce(Object()->Parent()); }

// Sounds only while the hip part itself is switched on; ActiveSelf does not ask about its parents.
// Unlike PlayOnce, this calls Play even if the source is already playing.
void LogoGlow::GoblinJetpackTesla() {
  SceneObject* hip = Object()->FindChild("EnemyJetpack/AnimationHolder/JetPackHip");
  if (!hip || !hip->ActiveSelf()) return;
  if (AudioSource* s = SourceOf(Object()->Parent()); CanSound(s)) s->Play();
}

// The stop methods differ in where the source is: on the parent, on this object or on its first
// child. StopGoblinTesla reaches the parent's source, the one GoblinJetpackTesla plays, while
// GoblinTesla plays the one on this object.
void LogoGlow::StopGoblinTesla() { Stop(Object()->Parent()); }
void LogoGlow::StopGoblinMaceSwinging() { Stop(Object()->Parent()); }
void LogoGlow::StopGoblinTesla_LeftScene() { Stop(Object()); }
void LogoGlow::StopBombBroken() { Stop(Object()); }
void LogoGlow::StopGoblinMaceSwinging_LeftScene() { Stop(Object()->Child(0)); }

void LogoGlow::DestroyEnemy() { World::Destroy(Object()); }

// Removes the parent rather than this object; without a parent nothing happens.
void LogoGlow::DestroyEnemyKamikaze() {
  if (SceneObject* parent = Object()->Parent()) World::Destroy(parent);
}

// Only the Homming component is switched off, looked up by its type name; the parent itself stays
// in the scene.
void LogoGlow::DeactivateKamikaza() {
  SceneObject* parent = Object()->Parent();
  if (Component* homing = parent ? parent->GetComponent("Homming") : nullptr) homing->SetEnabled(false);
}

void LogoGlow::MineExplode() {
  if (auto* a = Object()->GetComponent<Animation>()) a->Play("Death");
}

// The sound source sits three levels up. Each step may yield null, which Stop accepts.
void LogoGlow::JetPackDeath() {
  SceneObject* up = Object()->Parent();
  up = up ? up->Parent() : nullptr;
  up = up ? up->Parent() : nullptr;
  Stop(up);
  if (Zorvik* plane = Zorvik::Instance()) plane->continuousDamage = false;
  // Child(4) is the fifth child, hence the count of at least 5.
  if (SceneObject* first = Object()->Child(0); first && first->ChildCount() >= 5) first->Child(4)->SetActive(false);
}

// Walks down three first children; the missile is the fourth child of the last one, so the order
// of children in the scene matters. It is released only if that object and its parents are active.
void LogoGlow::HommingParent() {
  SceneObject* o = Object()->Child(0);
  o = o ? o->Child(0) : nullptr;
  o = o ? o->Child(0) : nullptr;
  if (!o || !o->ActiveInHierarchy()) return;
  if (SceneObject* missile = o->Child(3)) {
    missile->SetActive(true);
    DetachKeepingPlace(missile);
  }
}

void LogoGlow::HommingParentHelicopter() {
  SceneObject* parent = Object()->Parent();
  if (!parent || !parent->ActiveInHierarchy()) return;
  SceneObject* first = Object()->Child(0);
  // Found by name here, so its place among the children does not matter, unlike in HommingParent.
  SceneObject* missile = first ? first->FindBelow("HommingMissile") : nullptr;
  if (!missile) return;
  missile->SetActive(true);
  DetachKeepingPlace(missile);
  // Done after detaching: with no parent left, the local rotation is the world rotation, so the
  // missile drops the one it took over from the helicopter.
  if (SceneObject* c = missile->Child(0)) c->SetLocalRotation({});
  missile->SetLocalRotation({});
}

// Unlike HommingParent, this does not switch the child on; it only detaches it.
void LogoGlow::LongBulletParent() {
  SceneObject* first = Object()->Child(0);
  if (first && first->ActiveInHierarchy()) DetachKeepingPlace(first->Child(3));
}

Task LogoGlow::EndComic() {
  if (auto* c = Comic()) c->Stop_ComicMusic();
  Camera* main = Camera::Main();
  SceneObject* camera = main ? main->Object() : nullptr;
  if (camera) {
    // The colliders of the camera and the skip text go off first, so neither can be hit again
    // during the fade.
    if (auto* box = camera->GetComponent<BoxCollider>()) box->SetEnabled(false);
    if (SceneObject* skip = camera->FindChild("SkipText"))
      if (auto* box = skip->GetComponent<BoxCollider>()) box->SetEnabled(false);
    if (SceneObject* black = camera->FindChild("BlackBackground"))
      if (auto* a = black->GetComponent<Animation>()) a->Play();
  }
  // Gives the black background time to play its animation. Nothing looked up above is used after
  // the wait, and the scene changes even when no camera was found.
  co_await WaitSeconds(kComicFadeSeconds);
  Scenes::Load("MainScene");
}
