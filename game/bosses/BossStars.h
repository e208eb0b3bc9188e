#pragma once
// The reward-star shower of the boss fight: a destroyed part asks for a number of stars around where
// it was. The delayed shower runs here, one star every 0.1 s, so it outlives the part that asked.
#include "engine/ClassBuilderFwd.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Singleton.h"

class BossStars : public engine::Component, public engine::Singleton<BossStars> {
 public:
  static constexpr float kStarGap = 0.1f;   // seconds between two stars of a delayed shower
  static constexpr float kStarZ = -45;

  int turretMinCoins = 5, turretMaxCoins = 10;
  int laserMinCoins = 10, laserMaxCoins = 15;
  int bossDeathMinCoins = 25, bossDeathMaxCoins = 30;
  int tankMainGunMinCoins = 12, tankMainGunMaxCoins = 17;
  engine::Vector3 spawnPosition;  // centre of the delayed shower; read afresh for every star

  static void Describe(engine::ClassBuilder<BossStars>& c);

  // Stars from min to max - 1, one every 0.1 s around spawnPosition.
  void GenerateCoins(int min, int max);
  engine::Task GenerateCoinsWithDelay(int min, int max);

  void GenerateCoinsOnTurretDestroyed();
  void GenerateCoinsOnLaserDestroyed();
  void GenerateCoinsOnTankMainGunDestroyed();
  void GenerateCoinsOnBossDestroyed();

 private:
  static void MakeStar(engine::Vector3 centre, float spread);
  void Shower(int min, int max, float spread) const;
};
