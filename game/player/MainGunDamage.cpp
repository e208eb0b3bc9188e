#include "game/player/MainGunDamage.h"

void MainGunDamage::Describe(engine::ClassBuilder<MainGunDamage>& /*c*/) {}

void MainGunDamage::ResetStatics() { damage = 0; }
