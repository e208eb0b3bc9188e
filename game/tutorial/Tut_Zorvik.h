#pragma once
// The tutorial's plane: Zorvik's set-up, contacts and power-ups, plus the boss's secret weapon,
// which destroys it through any shield. Its death opens no screen: the intro comic follows.
#include "engine/ClassBuilderFwd.h"
#include "game/player/Zorvik.h"

class Tut_Zorvik : public Zorvik {
 public:
  static constexpr int kSecretWeaponDamage = 5000;
  static constexpr int kRammedDamage = 50, kRamDamage = 5000;  // a goblin flying into the plane
  static constexpr float kComicAfter = 5, kCurtainCloses = 2;  // seconds

  static void Describe(engine::ClassBuilder<Tut_Zorvik>& c);

  void OnTriggerEnter(engine::Collider2D& other) override;
  engine::Task LoadComic();

 protected:
  void Die() override;
};
