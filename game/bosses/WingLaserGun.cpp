#include "game/bosses/WingLaserGun.h"

#include "engine/ComponentTypes.h"
#include "engine/SceneObject.h"
#include "engine/animation/Animation.h"
#include "engine/render/Renderer.h"

using namespace engine;

void WingLaserGun::Describe(ClassBuilder<WingLaserGun>& c) {
  DescribeLaserGun(c);
  c.Field("LaserGunFire", &WingLaserGun::LaserGunFire);
  c.Field("EngineHit", &WingLaserGun::EngineHit);
  c.Field("LaserGunRootHit", &WingLaserGun::LaserGunRootHit);
  c.Field("LaserGunHit", &WingLaserGun::LaserGunHit);
  c.Field("LaserGunBodyHit", &WingLaserGun::LaserGunBodyHit);
  c.Field("wingHit", &WingLaserGun::wingHit);
  c.Field("wingNormal", &WingLaserGun::wingNormal);
  c.Field("wingDamaged", &WingLaserGun::wingDamaged);
  c.Field("LaserGunRootNormal", &WingLaserGun::LaserGunRootNormal);
  c.Field("LaserGunEngineDamaged", &WingLaserGun::LaserGunEngineDamaged);
  c.Field("otherLaserGunEngineNormal", &WingLaserGun::otherLaserGunEngineNormal);
  c.Field("otherLaserGunEngineDamaged", &WingLaserGun::otherLaserGunEngineDamaged);
}

int WingLaserGun::BaseHealth(const BossPlane& plane) const {
  const SceneObject* whole = wholeParent.get();
  const bool small = whole && whole->name.find("Small") != std::string::npos;
  return small ? plane.wingLaserGunSmallHealth : plane.wingLaserGunLargeHealth;
}

void WingLaserGun::ShowHitFlash(bool on) {
  for (const Ref<Renderer>* r : {&EngineHit, &LaserGunRootHit, &LaserGunHit, &LaserGunBodyHit, &wingHit}) Draw(*r, on);
}

void WingLaserGun::SideDestroyed() {
  const Renderer* wing = wingNormal.get();
  if (!wing || !wing->Enabled()) return;
  Draw(wingNormal, false);
  Draw(wingDamaged, true);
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
