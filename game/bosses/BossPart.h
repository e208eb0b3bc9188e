#pragma once
// The life every destructible part of a boss shares, on top of the damageable life: it waits with
// its collider off until its wave is armed ("FireAway"), lowers the vehicle's total by what it loses
// (never by more than it had), and at its death explodes, shows its damaged look, scatters reward
// stars, counts down its side and its wave, and opens the next wave when it was the last of its own.
// Each kind keeps its own fire cycle, hit-flash sprites and death look.
#include "engine/ClassBuilderFwd.h"
#include "engine/Handle.h"
#include "engine/render/Renderer.h"
#include "game/core/Damageable.h"

class BossVehicle;

class BossPart : public Damageable {
 public:
  static constexpr int kMinStars = 10, kMaxStars = 21;  // 10 to 20 stars

  engine::Ref<engine::SceneObject> wholeParent;  // the part's whole object
  engine::Ref<engine::SceneObject> explosion;    // activated at its death
  int damage = 0;                                // of its shots, written into their EnemyDamage
  bool leftWing = false;                         // side parts: which side count it belongs to

  void HideTurret();
  void ShowTurret();

 protected:
  BossPart() { damageSources = "BossPart"; }
  BossPart(const BossPart&) = default;

  virtual BossVehicle* Vehicle() const = 0;
  // The vehicle, its start computation done, so its part fields hold their raised values.
  BossVehicle* StartedVehicle() const;
  virtual int Wave() const = 0;             // 1 or 2; the main gun overrides the countdown
  virtual bool SidePart() const { return false; }
  virtual void StopFiring() = 0;            // cancels its fire cycle
  virtual void DeathLook() = 0;             // damaged sprites and the like
  virtual void SideDestroyed() {}           // its side count reached 0: the wing's damaged look

  // Takes its hit points from the vehicle (whose start computation runs first).
  void TakeHealth(int baseField);

  bool Survives(int damage) const override { return health - damage > 0; }
  void OnHit(int damage) override;
  void OnDeath(int damage) override;
  void CountDown() override;

  static void Draw(const engine::Ref<engine::Renderer>& r, bool on);
  static void Activate(const engine::Ref<engine::SceneObject>& o, bool on);

  template <class T>
  static void DescribePart(engine::ClassBuilder<T>& c) {
    DescribeLife(c);
    c.template Field<engine::Ref<engine::SceneObject>>("wholeParent", &T::wholeParent);
    c.template Field<engine::Ref<engine::SceneObject>>("explosion", &T::explosion);
    c.template Field<int>("damage", &T::damage);
    c.template Field<bool>("leftWing", &T::leftWing);
    c.Op("HideTurret", static_cast<void (T::*)()>(&T::HideTurret));
    c.Op("ShowTurret", static_cast<void (T::*)()>(&T::ShowTurret));
  }

  int remaining_ = 0;  // what the vehicle's total still holds for this part
};
