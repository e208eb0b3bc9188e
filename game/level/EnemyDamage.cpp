/*
 * Adds a stage bonus to the damage already set, chosen by the object's name; other names get none.
 */
#include "game/level/EnemyDamage.h"

#include "engine/ComponentTypes.h"

#include <string_view>

#include "engine/SceneObject.h"
#include "game/level/LevelGenerator.h"

void EnemyDamage::Describe(engine::ClassBuilder<EnemyDamage>& c) { c.Field("damage", &EnemyDamage::damage); }

void EnemyDamage::OnCreate() {
  const std::string_view name = Object()->name;
  const int s = LevelGenerator::currentStage;
  auto has = [&](std::string_view part) { return name.find(part) != std::string_view::npos; };
  // "LongBulletJepPack" must precede "LongBullet", which it contains. At stage 3 the bonuses are
  // 140, 36 and 45.
  if (has("Rocket")) damage += 20 * s + 80;
  else if (has("LongBulletJepPack")) damage += 12 * s;
  else if (has("LongBullet")) damage += 15 * s;
}
