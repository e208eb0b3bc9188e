/*
 * Switches on a random part of a group when the spawn trigger arrives, and the whole group off
 * when the kill trigger does. LevelGenerator drives the rest: its terrain counter picks the band
 * for the draw, and its Lay calls Rearm on the piece it has just placed.
 */
#include "game/level/GroundEnemiesActivation.h"

#include "engine/ComponentTypes.h"

#include <algorithm>
#include <vector>

#include "engine/Random.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/physics/Collider2D.h"
#include "game/core/Damageable.h"
#include "game/level/LevelGenerator.h"

using namespace engine;

void GroundEnemiesActivation::Describe(ClassBuilder<GroundEnemiesActivation>& c) {
  c.Field("currentStage", &GroundEnemiesActivation::currentStage);
  c.Field("currentTerrainInStage", &GroundEnemiesActivation::currentTerrainInStage);
  c.Field("randomNumber", &GroundEnemiesActivation::randomNumber);
}

// With m = 12, t up to 2 draws from 2 to 5, t from 3 to 6 draws from 3 to 5, and t of 7 or 8 draws
// from 2 to 11. From 9 on, the field's present value is returned without a draw.
int GroundEnemiesActivation::DrawCount(int m, int t) const {
  if (t >= 9) return randomNumber;
  int from = 2, to = m - 1;
  if (t <= 2) to = m / 2 - 1;
  else if (t <= 6) from = 3, to = m / 2 - 1;
  // A group too small for its band switches on what it can rather than drawing backwards.
  return Random::Range(from, std::max(from, to));
}

void GroundEnemiesActivation::OnTriggerEnter(Collider2D& other) {
  SceneObject* group = Object()->Parent();
  if (!group) return;
  const std::string& tag = other.Object()->tag;
  if (tag == "Spawn") {
    currentStage = LevelGenerator::currentStage;
    currentTerrainInStage = LevelGenerator::terrainsPassed;
    const int m = group->ChildCount();
    randomNumber = DrawCount(m, currentTerrainInStage);
    // The draw can exceed a tiny group: m = 1 draws 2, and the clamp cuts it to 1 so that Child(i)
    // stays in range.
    const int k = std::clamp(randomNumber, 0, m);
    for (int i = 0; i < k; ++i) group->Child(i)->SetActive(true);
  } else if (tag == "EnemyKill") {
    group->SetActive(false);
  }
}

void GroundEnemiesActivation::Rearm(SceneObject& piece) {
  static std::vector<GroundEnemiesActivation*> found;  // kept: laying a piece allocates nothing after the first
  found.clear();
  piece.GetComponentsInChildren(found, true);
  for (GroundEnemiesActivation* a : found) {
    SceneObject* trigger = a->Object();
    SceneObject* group = trigger->Parent();
    if (!group || group->ActiveSelf()) continue;  // never passed the view: as it was laid
    group->SetActive(true);
    // Runs backwards so that a destroyed member leaving the list cannot shift those still to be
    // visited.
    for (int i = group->ChildCount() - 1; i >= 0; --i) {
      SceneObject* member = group->Child(i);
      // The trigger has to stay on to meet the spawn trigger again.
      if (member == trigger) continue;
      const auto* life = member->GetComponentInChildren<Damageable>(true);
      if (life && life->Dead()) World::Destroy(member);
      else member->SetActive(false);
    }
  }
}
