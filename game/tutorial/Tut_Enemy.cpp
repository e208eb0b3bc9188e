/*
 * Replaces the base enemy's health and damage with the tutorial's own and cancels its laugh.
 */
#include "game/tutorial/Tut_Enemy.h"

#include "engine/ComponentTypes.h"

#include "game/level/LevelGenerator.h"
#include "game/player/Zorvik.h"

using namespace engine;

void Tut_Enemy::Describe(ClassBuilder<Tut_Enemy>& c) { c.Inherit<Enemy>(); }

void Tut_Enemy::OnCreate() {
  // Must run first, so that the values set below are the ones that last.
  Enemy::OnCreate();
  CancelInvoke("GoblinKamikazaLaugh");
  health = TutorialHealth();
  // The cast drops the fraction: at stage 1 a table value of 230 gives 11.5, so 11.
  damage = int(float(LevelGenerator::currentStage) * float(Zorvik::Tables().healthValues[1]) * kDamageShareOfSecondHealth);
}

int Tut_Enemy::TutorialHealth() const {
  int h = TableHealth();
  // Integer division pairs the kinds: 0 and 1 add 10, 2 and 3 add 15.
  if (TypeOfEnemy == EnemyType::AirBasic) h += 10 + 5 * (int(AirBasicReference) / 2);
  return h;
}
