/*
 * Registers no fields, and sets the shared damage to zero on reset.
 */
#include "game/player/MainGunDamage.h"

#include "engine/ComponentTypes.h"

void MainGunDamage::Describe(engine::ClassBuilder<MainGunDamage>& /*c*/) {}

void MainGunDamage::ResetStatics() { damage = 0; }
