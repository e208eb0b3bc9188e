#pragma once
// A tutorial goblin: Enemy's life, shooting and death, with gentler hit points (the plane's tables
// and a small bonus for the basic kinds only, nothing by stage), a fixed bullet damage and no
// power-up drops.
#include "engine/ClassBuilderFwd.h"
#include "game/level/Enemy.h"

class Tut_Enemy : public Enemy {
 public:
  static constexpr float kDamageShareOfSecondHealth = 0.05f;

  static void Describe(engine::ClassBuilder<Tut_Enemy>& c);

  void OnCreate() override;
  int TutorialHealth() const;

 protected:
  bool DropsPowerUps() const override { return false; }
};
