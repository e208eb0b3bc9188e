/*
 * Handles trigger contacts from the "EnemyBullet" layer by tag: a mine explosion's collider is
 * switched off, a mace's is off for one second, and anything else is sent "ResetBullet". If this
 * object is tagged "Shield", each such contact also flashes its "ShieldHIT" child.
 */
#include "game/player/Bomb.h"

#include "engine/ComponentTypes.h"

#include "engine/SceneObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Renderer.h"

using namespace engine;

namespace {
constexpr float kMaceOffSeconds = 1;
constexpr float kShieldFlashSeconds = 0.1f;
}  // namespace

void Bomb::Describe(ClassBuilder<Bomb>& c) {
  c.Op("ShieldHit", &Bomb::ShieldHit);
  c.Op("ShieldHitOff", &Bomb::ShieldHitOff);
}

void Bomb::OnTriggerEnter(Collider2D& col) {
  SceneObject* other = col.Object();
  if (other->LayerName() != "EnemyBullet") return;
  if (other->tag == "MineExplosion") {
    col.SetEnabled(false);
  } else if (other->tag == "Mace") {
    col.SetEnabled(false);
    col.StartSequence("ActivatecCol", ActivatecCol(&col));
  } else {
    other->SendMessage("ResetBullet");
  }
  if (Object()->tag == "Shield") StartSequence("ShieldHit", ShieldHit());
}

void Bomb::ShowShieldHit(bool on) {
  if (SceneObject* hit = Object()->FindChild("ShieldHIT"))
    if (auto* r = hit->GetComponent<Renderer>()) r->SetEnabled(on);
}

// The flash lasts one frame plus the 0.1 s waited in ShieldHitOff.
Task Bomb::ShieldHit() {
  ShowShieldHit(true);
  co_await NextFrame();
  StartSequence("ShieldHitOff", ShieldHitOff());
}

Task Bomb::ShieldHitOff() {
  co_await WaitSeconds(kShieldFlashSeconds);
  ShowShieldHit(false);
}

// Takes a handle because the mace may be destroyed during the wait.
Task Bomb::ActivatecCol(Ref<Collider2D> col) {
  co_await WaitSeconds(kMaceOffSeconds);
  if (Collider2D* c = col.get()) c->SetEnabled(true);
}
