#include "game/level/EnemyDamage.h"

void EnemyDamage::Describe(engine::ClassBuilder<EnemyDamage>& c) { c.Field("damage", &EnemyDamage::damage); }
