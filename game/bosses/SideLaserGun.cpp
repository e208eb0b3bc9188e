/*
 * Switches the renderers of a side gun and its wing, for the hit flash and the damaged look.
 */
#include "game/bosses/SideLaserGun.h"

#include "engine/SceneObject.h"
#include "engine/render/Renderer.h"

using namespace engine;

void SideLaserGun::ShowHitFlash(bool on) {
  for (const Ref<Renderer>* r : {&EngineHit, &LaserGunRootHit, &LaserGunHit, &LaserGunBodyHit, &wingHit}) Draw(*r, on);
}

bool SideLaserGun::WingToDamaged() {
  // The normal wing's renderer is itself the record: once off, later calls change nothing.
  const Renderer* wing = wingNormal.get();
  if (!wing || !wing->Enabled()) return false;
  Draw(wingNormal, false);
  Draw(wingDamaged, true);
  return true;
}
