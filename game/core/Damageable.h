#pragma once
// The life every damageable enemy thing shares (goblins, ground guns, boss parts, their tutorial
// twins): it takes the player's damage by the tag of whatever touches it (DamageSources, the
// profile named in `damageSources`), flashes for 0.1 s on a hit it survives, takes a beam's damage
// ten times a second for as long as that beam touches it, and dies exactly once: its colliders go
// off, no later hit counts, and the class's own death (look, sound, stars, countdown) runs once.
//
// A class built on it keeps only what is its own: when a hit kills (Survives), what a hit or a
// death shows and pays (OnHit, OnDeath, CountDown), and whether contacts count yet (TakesContacts).
#include <array>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/ClassBuilderFwd.h"

namespace engine {
class Collider2D;
}
struct DamageSource;

class Damageable : public engine::Component {
 public:
  static constexpr float kFlashSeconds = 0.1f;
  static constexpr float kBeamTickSeconds = 0.1f;  // a beam's damage, ten times a second

  int health = 0;                       // hit points left
  bool continuousDamage = false;        // a beam of the player is touching
  std::string damageSources = "Enemy";  // the profile of DamageSources this thing answers to

  void OnCreate() override;
  void OnTriggerEnter(engine::Collider2D& other) override;
  void OnTriggerExit(engine::Collider2D& other) override;

  // A hit it survives costs hit points and flashes; a hit that kills runs the death, once.
  void TakeDamage(int damage);
  bool Dead() const { return dead_; }

  engine::Task Flash();
  // One per beam kind (its tag names the sequence): the damage every 0.1 s while that kind touches.
  engine::Task DoContinuousDamage(int damage, int beamKind);

  static void ResetStatics();

 protected:
  template <class T>
  static void DescribeLife(engine::ClassBuilder<T>& c) {
    c.template Field<int>("health", &T::health);
    c.template Field<bool>("continuousDamage", &T::continuousDamage);
    c.template Field<std::string>("damageSources", &T::damageSources);
    c.Op("TakeDamage", static_cast<void (T::*)(int)>(&T::TakeDamage));
    c.Op("Flash", static_cast<engine::Task (T::*)()>(&T::Flash));
  }

  // False while hits by contact do not count yet (an enemy still far above the view).
  virtual bool TakesContacts() const { return true; }
  // Whether a hit of this much leaves it alive: by default any hit that leaves 0 or more.
  virtual bool Survives(int damage) const { return health - damage >= 0; }
  virtual void OnHit(int /*damage*/) {}    // a hit it survived: its sound, a vehicle's bar
  virtual void OnDeath(int /*damage*/) {}  // the death: sound, look, score, stars, drops
  virtual void CountDown() {}              // after the death: the wave or side it belongs to
  // The hit-flash overlay: by default the renderer of the child "EnemyHIT".
  virtual void ShowHitFlash(bool on);

 private:
  static constexpr int kMaxBeamKinds = 4;
  void Die(int damage);
  void StopBeams();
  int BeamKindOf(const DamageSource& s) const;

  const std::vector<DamageSource>* profile_ = nullptr;
  std::array<int, kMaxBeamKinds> beamsTouching_{};  // per beam kind, the touching beams of that kind
  bool dead_ = false;
};
