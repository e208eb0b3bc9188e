/*
 * Routes contacts to damage. An entering collider's tag is looked up in the profile: a plain
 * source hits once through TakeDamage, while a continuous one starts a sequence named by its tag
 * that calls TakeDamage every 0.1 s until the last beam of that kind leaves. TakeDamage either
 * flashes or goes to Die, and dead_ blocks whatever comes after.
 */
#include "game/core/Damageable.h"

#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Renderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/core/DamageSources.h"

using namespace engine;

void Damageable::OnCreate() { profile_ = &DamageSources::Get(damageSources); }

void Damageable::ResetStatics() { DamageSources::ResetStatics(); }

void Damageable::OnTriggerEnter(Collider2D& other) {
  if (dead_ || !TakesContacts()) return;
  if (!profile_) profile_ = &DamageSources::Get(damageSources);
  SceneObject* it = other.Object();
  const DamageSource* source = DamageSources::Find(*profile_, it->tag);
  if (!source) return;
  if (source->continuous) {
    // A negative kind has no counter in beamsTouching_, so that beam does nothing.
    const int kind = BeamKindOf(*source);
    if (kind < 0) return;
    continuousDamage = true;
    // A beam kind that already hurts us is not doubled by a second entry.
    if (beamsTouching_[size_t(kind)]++ == 0) StartSequence(source->tag, DoContinuousDamage(source->Damage(), kind));
    return;
  }
  if (source->bulletOff) it->SetActive(false);
  if (source->shieldHit)
    if (Component* shield = it->GetComponent("Bomb")) (void)shield->StartSequence("ShieldHit");
  TakeDamage(source->Damage());
}

void Damageable::OnTriggerExit(Collider2D& other) {
  if (!profile_) return;
  const DamageSource* source = DamageSources::Find(*profile_, other.Object()->tag);
  if (!source || !source->continuous) return;
  const int kind = BeamKindOf(*source);
  if (kind < 0 || beamsTouching_[size_t(kind)] == 0) return;
  if (--beamsTouching_[size_t(kind)] > 0) return;  // another beam of that kind still touches
  StopSequence(source->tag);
  bool any = false;
  // The flag is shared by the beam kinds, so it falls only when none still touches.
  for (int n : beamsTouching_) any = any || n > 0;
  continuousDamage = any;
}

int Damageable::BeamKindOf(const DamageSource& s) const {
  int kind = 0;
  // The kind is the source's place among the continuous ones: in a list of plain, beam, plain,
  // beam the beams get 0 and 1, and a fifth beam gets -1.
  for (const DamageSource& x : *profile_) {
    if (&x == &s) return kind < kMaxBeamKinds ? kind : -1;
    if (x.continuous) ++kind;
  }
  return -1;
}

void Damageable::TakeDamage(int damage) {
  if (dead_) return;
  if (Survives(damage)) {
    health -= damage;
    OnHit(damage);
    StopSequence("Flash");  // a new hit shows its own full flash
    if (Object()->ActiveInHierarchy()) StartSequence("Flash", Flash());
    return;
  }
  Die(damage);
}

void Damageable::Die(int damage) {
  // Set before the class's own OnDeath and CountDown run, so a TakeDamage call from either returns
  // at once.
  dead_ = true;
  health = 0;
  StopBeams();
  StopSequence("Flash");
  ShowHitFlash(false);
  // A dead thing is no target: nothing touches it again, so nothing can kill it twice.
  for (Component* c : Object()->Components())
    if (auto* col = dynamic_cast<Collider2D*>(c)) col->SetEnabled(false);
  OnDeath(damage);
  CountDown();
}

void Damageable::StopBeams() {
  if (profile_)
    for (const DamageSource& s : *profile_)
      if (s.continuous) StopSequence(s.tag);
  // With the counts at zero, a later exit returns early instead of counting below zero.
  beamsTouching_.fill(0);
  continuousDamage = false;
}

Task Damageable::Flash() {
  // The sparks are the hit's visible moment even where the flash overlay is faint.
  if (SceneObject* sparks = Object()->FindChild("HitSparks"))
    if (auto* p = sparks->GetComponent<ParticleSystem>()) p->Play();
  ShowHitFlash(true);
  co_await WaitSeconds(kFlashSeconds);
  ShowHitFlash(false);
}

Task Damageable::DoContinuousDamage(int damage, int beamKind) {
  // The first hit lands at once, the next 0.1 s later; dead_ is tested again after each wait.
  while (!dead_ && beamsTouching_[size_t(beamKind)] > 0) {
    TakeDamage(damage);
    co_await WaitSeconds(kBeamTickSeconds);
  }
}

void Damageable::ShowHitFlash(bool on) {
  if (SceneObject* overlay = Object()->FindChild("EnemyHIT"))
    if (Renderer* r = overlay->GetComponent<Renderer>()) r->SetEnabled(on);
}
