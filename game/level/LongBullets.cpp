/*
 * Start launches SpawnWave as a sequence; it walks the children in order, plays the animation on
 * each one's first child, then detaches and destroys the object.
 */
#include "game/level/LongBullets.h"

#include "engine/ComponentTypes.h"

#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/animation/Animation.h"
#include "game/audio_text/SoundManager.h"

using namespace engine;

namespace {
Animation* PathOf(SceneObject* slot) {
  SceneObject* first = slot ? slot->Child(0) : nullptr;
  return first ? first->GetComponent<Animation>() : nullptr;
}
}  // namespace

void LongBullets::Describe(ClassBuilder<LongBullets>& c) {
  c.Field("timeBetweenSpawn", &LongBullets::timeBetweenSpawn);
  c.Op("SpawnWave", &LongBullets::SpawnWave);
}

void LongBullets::Start() { StartSequence("SpawnWave", SpawnWave()); }

// Climbs from the parent two more levels; a missing ancestor or first child counts as not armed.
bool LongBullets::OwnerArmed() const {
  SceneObject* o = Object()->Parent();
  for (int up = 1; o && up < 3; ++up) o = o->Parent();
  SceneObject* gate = o ? o->Child(0) : nullptr;
  return gate && gate->ActiveSelf();
}

Task LongBullets::SpawnWave() {
  const int n = Object()->ChildCount();
  for (int i = 0; i < n; ++i) {
    if (OwnerArmed())
      if (Animation* path = PathOf(Object()->Child(i))) {
        path->Play();
        if (SoundManager* s = SoundManager::Instance()) s->Play_BossMainGunFire();
      }
    // Skipped bullets wait too: three children at 0.35 take 1.05 seconds, fired or not.
    co_await WaitSeconds(timeBetweenSpawn);
  }
  // Detaching must follow the loop, because OwnerArmed climbs the parents.
  Object()->SetParent(nullptr, true);
  Animation* first = PathOf(Object()->Child(0));
  co_await WaitSeconds((first ? first->ClipLength() : 0) + kLinger);
  World::Destroy(Object());
}
