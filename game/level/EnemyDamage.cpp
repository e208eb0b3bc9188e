#include "game/level/EnemyDamage.h"

#include "engine/ComponentTypes.h"

void EnemyDamage::Describe(engine::ClassBuilder<EnemyDamage>& c) { c.Field("damage", &EnemyDamage::damage); }
