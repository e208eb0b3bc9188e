#include "game/level/Enemy.h"

#include "engine/ComponentTypes.h"

#include "engine/World.h"

void Enemy::Describe(engine::ClassBuilder<Enemy>& c) {
  c.Field("health", &Enemy::health);
  c.Op("TakeDamage", &Enemy::TakeDamage);
}

void Enemy::TakeDamage(int damage) {
  if (dead_) return;
  if (damage > health) {
    dead_ = true;
    health = 0;
    engine::World::Destroy(Object());
    return;
  }
  health -= damage;
}
