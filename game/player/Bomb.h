#pragma once
// Clears enemy bullets that touch it: on the bomb's blast and on the plane's shield. Only colliders
// on the layer "EnemyBullet" count. Mine explosions are switched off, a mace is switched off for a
// second, every other bullet is sent "ResetBullet" (back to its pool). On the shield (tag "Shield")
// each such touch also flashes the child "ShieldHIT" for a tenth of a second.
#include "engine/Component.h"
#include "engine/ClassBuilderFwd.h"
#include "engine/Handle.h"

namespace engine {
class Collider2D;
}

class Bomb : public engine::Component {
 public:
  static void Describe(engine::ClassBuilder<Bomb>& c);

  void OnTriggerEnter(engine::Collider2D& col) override;

  engine::Task ShieldHit();
  engine::Task ShieldHitOff();
  // Switches the collider back on after a second. Started under this name on the collider itself,
  // so it still runs when the blast or the shield goes first; not callable by name (its argument
  // is a collider).
  static engine::Task ActivatecCol(engine::Ref<engine::Collider2D> col);

 private:
  void ShowShieldHit(bool on);
};
