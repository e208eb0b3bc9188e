#include "game/player/SideGunDamage.h"

void SideGunDamage::Describe(engine::ClassBuilder<SideGunDamage>& /*c*/) {}
