// PlaneManager's guns: the gun models and bullet pools by upgrade level, the fire-rate timers and
// the pooled shots. The rest of the plane rig's control is in PlaneManager.cpp.
#include "game/player/PlaneManager.h"

#include "engine/ContentCheck.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/render/SpriteRenderer.h"
#include "game/audio_text/SoundManager.h"
#include "game/player/Bullet.h"
#include "game/player/SideBullet.h"
#include "game/player/Zorvik.h"

using namespace engine;

namespace {

// Seconds taken off a fire interval for each upgrade level. At level 10 the main guns go from
// 0.425 to 0.175 seconds between shots.
constexpr float kFireRateStepPerLevel = 0.025f;

SoundManager* Sound() { return SoundManager::Instance(); }

// Gun models below the rig's first child, by upgrade level, and the bullet pools built by level.
constexpr int kTopGunLevel = 10;
constexpr const char* kMainGunModels[] = {"GunsHolder/MainGuns/Level1", "GunsHolder/MainGuns/Level2",
                                          "GunsHolder/MainGuns/Level3", "GunsHolder/MainGuns/Level4"};
constexpr const char* kWingGunModels[] = {"GunsHolder/WingGuns/Level1", "GunsHolder/WingGuns/Level2",
                                          "GunsHolder/WingGuns/Level3"};
constexpr const char* kSideGunModel = "GunsHolder/SideGuns";
// Level 0 still has a gun model. The bands are 0, 1 to 3, 4 to 7, and 8 upward, so level 5 shows
// "Level3".
const char* MainGunModel(int level) { return kMainGunModels[level == 0 ? 0 : level <= 3 ? 1 : level <= 7 ? 2 : 3]; }
// Called only from level 1 up, so the lowest band needs no entry for unbought guns.
const char* WingGunModel(int level) { return kWingGunModels[level <= 3 ? 0 : level <= 7 ? 1 : 2]; }

// The main pools are checked from level 0 because those guns exist without an upgrade. Wing and
// side pools start at 1, since level 0 creates none.
void CheckGunContentBelow(const SceneObject& rig) {
  ContentCheck::RequireNumberedTemplates("PlaneManager", "Bullets/BulletPool", 0, kTopGunLevel);
  ContentCheck::RequireNumberedTemplates("PlaneManager", "Bullets/WingBulletPool", 1, kTopGunLevel);
  ContentCheck::RequireNumberedTemplates("PlaneManager", "Bullets/SideBulletPool", 1, kTopGunLevel);
  const SceneObject* first = rig.Child(0);
  if (!first) return;
  for (const char* model : kMainGunModels) ContentCheck::RequireChild("PlaneManager", *first, model);
  for (const char* model : kWingGunModels) ContentCheck::RequireChild("PlaneManager", *first, model);
  ContentCheck::RequireChild("PlaneManager", *first, kSideGunModel);
}

}  // namespace

void PlaneManager::CheckGunContent() const { CheckGunContentBelow(*Object()); }

// Run this once per rig: the intervals are reduced in place, so a second call would shorten them
// again and create further pools.
void PlaneManager::DetermineGunsAndArmorLevel() {
  SceneObject* first = Object()->Child(0);
  auto showModel = [first](const char* path) -> SceneObject* {
    SceneObject* model = first ? first->FindChild(path) : nullptr;
    if (model) model->SetActive(true);
    return model;
  };

  const int mainLvl = Zorvik::mainGunLvl;
  bulletPool = World::Instantiate("Bullets/BulletPool" + std::to_string(mainLvl));
  activeMainGuns = showModel(MainGunModel(mainLvl));

  const int wingLvl = Zorvik::wingGunLvl;
  // At level 0 the pool handle stays empty, which is how FiringStep knows to skip these guns.
  if (wingLvl >= 1) {
    wingBulletPool = World::Instantiate("Bullets/WingBulletPool" + std::to_string(wingLvl));
    activeWingGuns = showModel(WingGunModel(wingLvl));
  }
  if (Zorvik::sideGunLvl >= 1) {
    sideBulletPool = World::Instantiate("Bullets/SideBulletPool" + std::to_string(Zorvik::sideGunLvl));
    activeSideGuns = showModel(kSideGunModel);
  }

  // Level 4 gives 0.425 - 4 * 0.025 = 0.325 seconds. A wing level of 0 subtracts nothing.
  fireRate -= kFireRateStepPerLevel * float(mainLvl);
  wingFireRate -= kFireRateStepPerLevel * float(wingLvl);

  // Armor levels 0 to 3 keep the picture's own sprites, 4 to 7 take the second look and 8 upward
  // the third.
  const char* look = Zorvik::armorLvl >= 8 ? "PlaneReferences/ZorvikArmor3"
                     : Zorvik::armorLvl >= 4 ? "PlaneReferences/ZorvikArmor2"
                                             : nullptr;
  SceneObject* picture = planeChild.get();
  if (!look || !picture) return;
  auto spriteOf = [](const std::string& path) -> SpriteRenderer* {
    SceneObject* o = World::Find(path);
    return o ? o->GetComponent<SpriteRenderer>() : nullptr;
  };
  // The look is copied from reference objects in the world: "Gameplay" for the picture itself,
  // "HIT" for its first child. If either source or target is absent, that sprite stays as it was.
  if (SpriteRenderer* from = spriteOf(std::string(look) + "Gameplay"))
    if (auto* to = picture->GetComponent<SpriteRenderer>()) to->sprite = from->sprite;
  if (SpriteRenderer* from = spriteOf(std::string(look) + "HIT"))
    if (SceneObject* hit = picture->Child(0))
      if (auto* to = hit->GetComponent<SpriteRenderer>()) to->sprite = from->sprite;
}

void PlaneManager::FiringStep() {
  if (!isShooting) return;
  // The counter is tested before time is added, so a shot comes on the frame after the interval
  // fills. With 0.1 second frames and a rate of 0.425, five frames bring it to about 0.5 and the
  // sixth fires. Counters keep their value while isShooting is off.
  if (fireRateCounter >= fireRate) {
    FireBullet();
    fireRateCounter = 0;
  } else {
    fireRateCounter += Time::deltaTime;
  }
  if (wingBulletPool) {
    if (wingFireRateCounter >= wingFireRate) {
      FireWingBullet();
      wingFireRateCounter = 0;
    } else {
      wingFireRateCounter += Time::deltaTime;
    }
  }
  if (sideBulletPool) {
    if (sideFireRateCounter >= sideFireRate) {
      FireSideBullet();
      sideFireRateCounter = 0;
    } else {
      sideFireRateCounter += Time::deltaTime;
    }
  }
}

namespace {
// One shot from a pool: the bullet at the cursor launches if it is parked, else the shot is lost.
template <class B>
bool RequestShot(SceneObject* pool, int& cursor) {
  if (!pool) return false;
  // The cursor may be left one past the last child, so it wraps before use: with three bullets it
  // goes 0, 1, 2, then 3 becomes 0.
  if (cursor >= pool->ChildCount()) cursor = 0;
  SceneObject* child = pool->Child(cursor);
  // Moves on even when the shot is lost, so a bullet still in flight can't hold up the ones behind
  // it.
  ++cursor;
  B* bullet = child ? child->GetComponent<B>() : nullptr;
  if (!bullet || !bullet->available) return false;
  bullet->initialized = true;
  return true;
}
}  // namespace

void PlaneManager::FireBullet() {
  // The sound depends on a bullet having launched, so a lost shot is silent.
  if (RequestShot<Bullet>(bulletPool.get(), bulletIndex))
    if (SoundManager* s = Sound()) s->Play_FireBullet();
}

void PlaneManager::FireWingBullet() { RequestShot<Bullet>(wingBulletPool.get(), wingBulletIndex); }

void PlaneManager::FireSideBullet() { RequestShot<SideBullet>(sideBulletPool.get(), sideBulletIndex); }
