#include "game/player/WingGunDamage.h"

void WingGunDamage::Describe(engine::ClassBuilder<WingGunDamage>& /*c*/) {}
