/*
 * Registers no fields or operations, because the class has none.
 */
#include "game/player/WingGunDamage.h"

#include "engine/ComponentTypes.h"

void WingGunDamage::Describe(engine::ClassBuilder<WingGunDamage>& /*c*/) {}
