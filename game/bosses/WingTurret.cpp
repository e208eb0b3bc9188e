/*
 * Gives the turret its health by size and shows damage: its own at death, and that of the wing's
 * large and small laser-gun engines once WingToDamaged returns true. A missing plane gives health
 * 0.
 */
#include "game/bosses/WingTurret.h"

#include "engine/ComponentTypes.h"
#include "engine/SceneObject.h"
#include "engine/render/Renderer.h"

using namespace engine;

void WingTurret::Describe(ClassBuilder<WingTurret>& c) {
  DescribeTurret(c);
  DescribePlane(c);
  c.Field("EngineLaserGunLargeNormal", &WingTurret::EngineLaserGunLargeNormal);
  c.Field("EngineLaserGunLargeDamaged", &WingTurret::EngineLaserGunLargeDamaged);
  c.Field("EngineLaserGunSmallNormal", &WingTurret::EngineLaserGunSmallNormal);
  c.Field("EngineLaserGunSmallDamaged", &WingTurret::EngineLaserGunSmallDamaged);
}

int WingTurret::BaseHealth() const {
  const BossPlane* plane = bossPlane.get();
  if (!plane) return 0;
  const SceneObject* whole = wholeParent.get();
  // Any 1 in the name counts, so one ending in 10 or 21 is large too; without a whole object the
  // turret is small.
  const bool large = whole && whole->name.find('1') != std::string::npos;
  return large ? plane->wingTurretLargeHealth : plane->wingTurretSmallHealth;
}

void WingTurret::DeathLook() { Draw(damagedTurret, true); }

void WingTurret::SideDestroyed() {
  if (!WingToDamaged()) return;
  auto toDamaged = [](const Ref<SceneObject>& normal, const Ref<SceneObject>& damaged) {
    // Only an engine still showing its normal look is swapped.
    if (SceneObject* n = normal.get(); n && n->ActiveSelf()) {
      n->SetActive(false);
      Activate(damaged, true);
    }
  };
  toDamaged(EngineLaserGunLargeNormal, EngineLaserGunLargeDamaged);
  toDamaged(EngineLaserGunSmallNormal, EngineLaserGunSmallDamaged);
}
