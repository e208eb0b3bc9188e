/*
 * Decides what contacts cost the plane during the lesson and how its death leads out of the scene.
 * OnTriggerEnter handles the secret weapon and rammed goblins itself and leaves the rest to
 * Zorvik. Die stops the fight and hands LoadComic to another object where it can; that sequence
 * waits, closes the curtain and loads the comic.
 */
#include "game/tutorial/Tut_Zorvik.h"

#include "engine/ComponentTypes.h"

#include "engine/Layers.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/animation/Animation.h"
#include "engine/physics/Collider2D.h"
#include "game/audio_text/SoundManager.h"
#include "game/level/Enemy.h"
#include "game/player/Interface.h"
#include "game/player/PlaneManager.h"
#include "game/tutorial/TutorialEnd.h"
#include "game/tutorial/TutorialEvents.h"

using namespace engine;

void Tut_Zorvik::Describe(ClassBuilder<Tut_Zorvik>& c) {
  c.Inherit<Zorvik>();
  c.Op("LoadComic", &Tut_Zorvik::LoadComic);
}

void Tut_Zorvik::OnTriggerEnter(Collider2D& other) {
  if (other.Object()->tag == "SecretWeapon") {
    // Through the shield: the lesson ends here whatever the player had running.
    const bool wasInvincible = invincible;
    invincible = false;
    // Die leaves health at 0, so a second touch of the weapon does not hurt a plane already dead.
    if (health > 0) TakeDamage(kSecretWeaponDamage);
    invincible = wasInvincible;
    return;
  }
  // A rammed goblin costs a fixed share, whatever its hit points; it is destroyed, shield or not.
  static const int enemyPlaneLayer = Layers::Index("EnemyPlane");
  if (other.Object()->layer == enemyPlaneLayer && other.Object()->tag != "Meteor") {
    Enemy* enemy = nullptr;
    // The collider may sit on a part of the goblin, so the search climbs the parents until an
    // Enemy turns up. If it reaches the top without one, only the plane takes damage.
    for (SceneObject* o = other.Object(); o && !enemy; o = o->Parent()) enemy = o->GetComponent<Enemy>();
    if (!shieldActive) TakeDamage(kRammedDamage);
    if (enemy) enemy->TakeDamage(kRamDamage);
    return;
  }
  Zorvik::OnTriggerEnter(other);
}

void Tut_Zorvik::Die() {
  health = 0;
  Time::timeScale = 1;
  if (Interface* ui = Interface::Instance()) ui->normalTime = true;
  continuousDamage = false;
  if (Animation* a = zorvikAnimation.get()) a->Play("ZorvikDeath");
  StartSequence("MoveCameraSlowly", MoveCameraSlowly(0.0f));
  if (PlaneManager* rig = PlaneManager::Instance()) rig->DisablePlayer();
  SetHealthBar();
  ++numberOfKills;
  if (SoundManager* s = SoundManager::Instance()) {
    s->Play_ZorvikExplode();
    s->Stop_BossMusic();
    s->Stop_BossPlaneMovement();
  }
  // The death clip switches this object off, which would end a sequence of its own.
  Component* owner = TutorialEvents::Instance();
  if (!owner) owner = PlaneManager::Instance();
  if (!owner) owner = this;
  owner->StartSequence("LoadComic", LoadComic());
}

Task Tut_Zorvik::LoadComic() {
  // Fetched before the first wait; afterwards the sequence uses only this local and statics, and
  // nothing of the plane itself.
  Ref<Collider2D> collider = Object()->GetComponent<Collider2D>();
  co_await WaitSeconds(kComicAfter);
  Time::timeScale = 1;
  if (Collider2D* c = collider.get()) c->SetEnabled(false);
  TutorialEnd::CloseCurtain();
  co_await WaitSeconds(kCurtainCloses);
  TutorialEnd::LoadComic();
}
