/*
 * Picks the gun's starting health by its size, and swaps engine and root objects between their
 * normal and damaged looks, at its own death or when its side falls. A missing plane gives health
 * 0.
 */
#include "game/bosses/WingLaserGun.h"

#include "engine/ComponentTypes.h"
#include "engine/SceneObject.h"

using namespace engine;

void WingLaserGun::Describe(ClassBuilder<WingLaserGun>& c) {
  DescribeSideLaserGun(c);
  DescribePlane(c);
  c.Field("LaserGunRootNormal", &WingLaserGun::LaserGunRootNormal);
  c.Field("otherLaserGunEngineNormal", &WingLaserGun::otherLaserGunEngineNormal);
  c.Field("otherLaserGunEngineDamaged", &WingLaserGun::otherLaserGunEngineDamaged);
}

int WingLaserGun::BaseHealth() const {
  const BossPlane* plane = bossPlane.get();
  if (!plane) return 0;
  const SceneObject* whole = wholeParent.get();
  // Without a whole object the gun counts as large.
  const bool small = whole && whole->name.find("Small") != std::string::npos;
  return small ? plane->wingLaserGunSmallHealth : plane->wingLaserGunLargeHealth;
}

void WingLaserGun::SideDestroyed() {
  if (!WingToDamaged()) return;
  // An engine whose normal look is already off is left as it is.
  if (SceneObject* other = otherLaserGunEngineNormal.get(); other && other->ActiveSelf()) {
    other->SetActive(false);
    Activate(otherLaserGunEngineDamaged, true);
  }
}

void WingLaserGun::DeathLook() {
  if (SceneObject* engineDamaged = LaserGunEngineDamaged.get())
    if (SceneObject* holder = engineDamaged->Parent()) holder->SetActive(true);
  Activate(LaserGunRootNormal, false);
}
