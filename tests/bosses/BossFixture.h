#pragma once
// The boss fight in the real stage scenes: a run opened at a stage with the player's guns upgraded,
// flown quickly to boss time, and helpers that hold the finger down under a target so the guns hit it.
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/Scenes.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/camera/Camera.h"
#include "engine/physics/Collider2D.h"
#include "game/bosses/BossPart.h"
#include "game/bosses/BossPlane.h"
#include "game/bosses/BossShip.h"
#include "game/level/LevelGenerator.h"
#include "game/player/GameManager.h"
#include "game/player/PlaneManager.h"
#include "game/player/PlaneRecords.h"
#include "game/player/PlayStates.h"
#include "game/player/PopUpHandler.h"
#include "game/player/Zorvik.h"
#include "tests/support/StageTest.h"

class BossFightTest : public StageTest {
 protected:
  static constexpr int kMinute = 60 * 60;

  // A run continued from `stage` in `scene` (stage 1: a new run) with every gun at `gunLevel`,
  // started, and flown at a quick scroll to the banner.
  LevelGenerator& FlyToBanner(const char* scene, int stage, int gunLevel = 10) {
    PlaneRecords::Sarma levels;
    levels.mainGunLvl = levels.wingGunLvl = levels.sideGunLvl = gunLevel;
    PlaneRecords::WriteBoth(levels, PlaneRecords::Uzengije{});
    LevelGenerator::SetUpContinuedRun(stage);
    EXPECT_TRUE(engine::Scenes::LoadImmediately(scene)) << scene;
    Step();
    Tap(ScreenOf("StartCircleHolder"));
    Zorvik::health = 1 << 28;  // the waves on the way do not end the run
    LevelGenerator* level = LevelGenerator::Instance();
    GameManager* game = GameManager::Instance();
    for (int f = 0; f < kMinute && !level->bossSummoned; ++f) {
      game->speed = 30;
      Step();
    }
    EXPECT_TRUE(level->bossSummoned);
    game->speed = 4;
    return *level;
  }

  static BossPlane* Plane(LevelGenerator& level) {
    return level.currentBoss ? level.currentBoss->GetComponent<BossPlane>() : nullptr;
  }

  // Steps until `done` or `frames` have passed; false on the time running out.
  template <class F>
  static bool StepUntil(F done, int frames) {
    for (int f = 0; f < frames; ++f) {
      if (done()) return true;
      Step();
    }
    return done();
  }

  // The armed parts still standing, in list order.
  static std::vector<BossPart*> ArmedParts(const BossVehicle& boss) {
    std::vector<BossPart*> out;
    for (const auto& entry : boss.Parts()) {
      engine::SceneObject* o = entry.get();
      if (!o || !o->ActiveInHierarchy()) continue;
      auto* part = o->GetComponent<BossPart>();
      const auto* col = o->GetComponent<engine::Collider2D>();
      if (part && !part->Dead() && col && col->Enabled()) out.push_back(part);
    }
    return out;
  }

  // One frame with the finger held under the first armed part (or the boss's middle).
  void HoldUnder(const BossVehicle& boss) {
    std::vector<BossPart*> armed = ArmedParts(boss);
    const engine::Vector3 at = armed.empty() ? boss.Object()->Position() : armed.front()->Object()->Position();
    const engine::Vector2 px = engine::Camera::Main()->WorldToScreenPoint(at).xy();
    const engine::Vector2 finger{px.x, 250};
    if (!held_) {
      Press(finger);
      held_ = true;
    } else {
      Move(finger);
    }
  }

  bool held_ = false;
};
