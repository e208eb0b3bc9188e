#pragma once
// The tutorial boss's main gun: MainGun, whose peeking starts only when the first wave is armed
// ("MainGunFireStart"), with fixed damages instead of damages by stage.
#include "engine/ClassBuilderFwd.h"
#include "game/bosses/MainGun.h"

class Tut_MainGun : public MainGun {
 public:
  static constexpr int kRegularDamage = 50, kUniqueDamage = 150;

  static void Describe(engine::ClassBuilder<Tut_MainGun>& c);

  void Start() override;
  void MainGunFireStart();
  void MainGunFire();  // out and back in: the tutorial's gun only shows itself
};
