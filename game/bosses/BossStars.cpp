/*
 * Spawns reward stars in two ways that share MakeStar. The GenerateCoinsOn... methods drop their
 * whole shower at once around this object, while GenerateCoins starts a sequence that spaces the
 * stars out around spawnPosition. A caller of the delayed kind has to set spawnPosition first.
 */
#include "game/bosses/BossStars.h"

#include "engine/ComponentTypes.h"
#include "engine/Random.h"
#include "engine/SceneObject.h"
#include "engine/World.h"

using namespace engine;

namespace {
constexpr const char* kStarTemplate = "StarHolder";
constexpr float kDelayedSpread = 6;
constexpr float kImmediateSpread = 2, kBossDeathSpread = 3;
}  // namespace

void BossStars::Describe(ClassBuilder<BossStars>& c) {
  c.Field("turretMinCoins", &BossStars::turretMinCoins);
  c.Field("turretMaxCoins", &BossStars::turretMaxCoins);
  c.Field("laserMinCoins", &BossStars::laserMinCoins);
  c.Field("laserMaxCoins", &BossStars::laserMaxCoins);
  c.Field("bossDeathMinCoins", &BossStars::bossDeathMinCoins);
  c.Field("bossDeathMaxCoins", &BossStars::bossDeathMaxCoins);
  c.Field("tankMainGunMinCoins", &BossStars::tankMainGunMinCoins);
  c.Field("tankMainGunMaxCoins", &BossStars::tankMainGunMaxCoins);
  c.Field("spawnPosition", &BossStars::spawnPosition);
  c.Op("GenerateCoinsOnTurretDestroyed", &BossStars::GenerateCoinsOnTurretDestroyed);
  c.Op("GenerateCoinsOnLaserDestroyed", &BossStars::GenerateCoinsOnLaserDestroyed);
  c.Op("GenerateCoinsOnTankMainGunDestroyed", &BossStars::GenerateCoinsOnTankMainGunDestroyed);
  c.Op("GenerateCoinsOnBossDestroyed", &BossStars::GenerateCoinsOnBossDestroyed);
}

// Scatters over a square, not a circle: x and y are drawn separately, so with spread 2 a star can
// land up to 2 away on both axes. The centre's z is ignored in favour of kStarZ.
void BossStars::MakeStar(Vector3 centre, float spread) {
  const float a = Random::Range(-spread, spread), b = Random::Range(-spread, spread);
  const Quaternion turn = Quaternion::Euler({0, 0, float(Random::Range(-179, 178))});
  World::Instantiate(kStarTemplate, {centre.x + a, centre.y + b, kStarZ}, turn);
}

void BossStars::GenerateCoins(int min, int max) { StartSequence(GenerateCoinsWithDelay(min, max)); }

Task BossStars::GenerateCoinsWithDelay(int min, int max) {
  // The upper limit itself is not reached: 5 and 10 give 5 to 9 stars.
  const int n = Random::Range(min, max - 1);
  for (int i = 0; i < n; ++i) {
    // Passing the member, not a copy taken before the loop, lets the centre move during a shower;
    // two showers running together therefore share the latest centre.
    MakeStar(spawnPosition, kDelayedSpread);
    co_await WaitSeconds(kStarGap);
  }
}

void BossStars::Shower(int min, int max, float spread) const {
  const int n = Random::Range(min, max - 1);
  // The position is read once, as the stars all appear within this call.
  const Vector3 centre = Object()->Position();
  for (int i = 0; i < n; ++i) MakeStar(centre, spread);
}

void BossStars::GenerateCoinsOnTurretDestroyed() { Shower(turretMinCoins, turretMaxCoins, kImmediateSpread); }
void BossStars::GenerateCoinsOnLaserDestroyed() { Shower(laserMinCoins, laserMaxCoins, kImmediateSpread); }
void BossStars::GenerateCoinsOnTankMainGunDestroyed() {
  Shower(tankMainGunMinCoins, tankMainGunMaxCoins, kImmediateSpread);
}
// Uses the wider spread of 3, and with the default limits gives 25 to 29 stars.
void BossStars::GenerateCoinsOnBossDestroyed() { Shower(bossDeathMinCoins, bossDeathMaxCoins, kBossDeathSpread); }
