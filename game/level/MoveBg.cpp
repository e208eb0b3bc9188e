/*
 * Update lets a laid piece act once, when its end passes below the view: it frees itself, raises
 * the shared terrain count, then picks a call on the level generator from that count, boss time
 * and its own name. The count and hasBridge are static, so all pieces work from the same progress.
 * ResetStatics clears canMove and hasBridge, but not the count, which belongs to LevelGenerator.
 */
#include "game/level/MoveBg.h"

#include <algorithm>

#include "engine/ComponentTypes.h"
#include "engine/Inspector.h"
#include "engine/SceneObject.h"
#include "engine/camera/Camera.h"
#include "game/level/LevelGenerator.h"
#include "game/player/GameManager.h"

using namespace engine;

void MoveBg::Describe(ClassBuilder<MoveBg>& c) {
  c.Field("endPos", &MoveBg::endPos);
  c.Field("isAvailable", &MoveBg::isAvailable);
  c.Field("minimumStage", &MoveBg::minimumStage);
  c.Field("notAvailableUntilBoss", &MoveBg::notAvailableUntilBoss);
  c.Field("TerrainType", &MoveBg::TerrainType);
  c.Field("availableTerrainTypes", &MoveBg::availableTerrainTypes);
  c.Field("stageSelected", &MoveBg::stageSelected);
  c.Field("cameraTransform", &MoveBg::cameraTransform);
  Inspector::AddStatics("MoveBg", [] { return nlohmann::json{{"canMove", canMove}, {"hasBridge", hasBridge}}; });
}

void MoveBg::ResetStatics() {
  canMove = false;
  hasBridge = false;
}

void MoveBg::OnCreate() {
  if (!endPos) endPos = Object()->FindChild("EndPos");
  cameraTransform = Camera::Main();
}

// An empty list lets nothing follow.
bool MoveBg::MayBeFollowedBy(int kind) const {
  return std::find(availableTerrainTypes.begin(), availableTerrainTypes.end(), kind) != availableTerrainTypes.end();
}

bool MoveBg::IsBridge() const { return Object()->name.find("Bridge") != std::string::npos; }

void MoveBg::Update() {
  if (isAvailable) return;  // a free piece that drifts out of view is not counted
  if (!cameraTransform) cameraTransform = Camera::Main();
  const Camera* camera = cameraTransform.get();
  const SceneObject* end = endPos.get();
  if (!camera || !end) return;
  const float bottom = camera->Object()->Position().y - camera->HalfHeight();
  // With the camera at y 10 and a half height of 5, an end at 5.1 stays and one at 5 leaves.
  if (end->Position().y > bottom) return;

  // Set before the generator is called, so this piece is already free when others are
  // repositioned; it also stops a second count next frame.
  isAvailable = true;  // back in the pool, where it lies, until drawn again
  LevelGenerator::terrainsPassed += 1;
  LevelGenerator* level = LevelGenerator::Instance();
  GameManager* game = GameManager::Instance();
  // Read before the branch below can set it, so the piece that opens boss time does not also take
  // the single-piece path.
  const bool bossTime = game && game->bossTime;
  if (!level) return;
  if (bossTime) level->RepositionSingleTerrainForBoss();

  const int passed = LevelGenerator::terrainsPassed;
  // With terenaUPocetku at 10, the eighth piece opens boss time and the tenth summons the boss if
  // no bridge is recorded.
  if (passed == level->terenaUPocetku - 2) {
    if (!bossTime) {
      level->RepositionTerrainForBoss(stageSelected);
      if (game) game->bossTime = true;
    }
  } else if (IsBridge()) {
    level->SummonBoss();
  } else if (passed == level->terenaUPocetku && !hasBridge) {
    level->SummonBoss();
    hasBridge = true;
  }
}
