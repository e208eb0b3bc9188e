/*
 * Registers no fields or operations; the component is a bare marker.
 */
#include "game/player/SideGunDamage.h"

#include "engine/ComponentTypes.h"

void SideGunDamage::Describe(engine::ClassBuilder<SideGunDamage>& /*c*/) {}
