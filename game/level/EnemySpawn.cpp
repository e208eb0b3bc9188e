/*
 * Runs one wave as a timed sequence begun in Start: SpawnWave plays each slot's path in child
 * order, while Update lifts the whole wave at the game's scroll speed whenever movement is
 * allowed.
 */
#include "game/level/EnemySpawn.h"

#include "engine/ComponentTypes.h"

#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/animation/Animation.h"
#include "game/player/GameManager.h"

using namespace engine;

namespace {
// Gives null for a null slot, or for a mover without an Animation; callers then skip the path.
Animation* PathOf(SceneObject* slot) {
  SceneObject* mover = slot ? slot->Child(0) : nullptr;
  return mover ? mover->GetComponent<Animation>() : nullptr;
}
}  // namespace

void EnemySpawn::Describe(ClassBuilder<EnemySpawn>& c) {
  c.Field("timeBetweenSpawn", &EnemySpawn::timeBetweenSpawn);
  c.Op("SpawnWave", &EnemySpawn::SpawnWave);
}

void EnemySpawn::Start() {
  // Binding every path now, in the frame that builds the wave, keeps the releases free of allocation.
  for (SceneObject* slot : Object()->Children())
    if (Animation* path = PathOf(slot)) {
      path->Play();
      path->Stop();
    }
  StartSequence("SpawnWave", SpawnWave());
}

void EnemySpawn::Update() {
  if (!GameManager::canMove) return;
  GameManager* gm = GameManager::Instance();
  if (gm) Object()->Translate({0, gm->speed * Time::deltaTime, 0});
}

Task EnemySpawn::SpawnWave() {
  const int n = Object()->ChildCount();
  if (n == 0) {  // a template without slots has nothing to release
    World::Destroy(Object());
    co_return;
  }
  for (int i = 0; i < n; ++i) {
    // A slot without a path still costs its wait, so the later releases keep their rhythm.
    if (Animation* path = PathOf(Object()->Child(i))) path->Play();
    co_await WaitSeconds(timeBetweenSpawn);
  }
  Animation* first = PathOf(Object()->Child(0));
  // Counted from the end of the loop: three slots at 0.35 s end it at 1.05 s, so a first path of 4
  // s removes the wave at about 5.55 s.
  co_await WaitSeconds((first ? first->ClipLength() : 0) + kLinger);
  World::Destroy(Object());
}
