#pragma once
// Two ways into the level generator: the real stage scenes, flown through by the real game, and a
// small hand-built chain (a camera, a GameManager and a generator with pieces of chosen kinds) whose
// camera the test moves itself, so each rule can be shown on pieces the test chose.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/ComponentTypes.h"
#include "engine/Log.h"
#include "engine/Scenes.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/camera/Camera.h"
#include "game/bosses/BossVehicle.h"
#include "game/level/LevelGenerator.h"
#include "game/level/MoveBg.h"
#include "game/player/GameManager.h"
#include "game/player/PlaneManager.h"
#include "tests/support/StageTest.h"

// A piece of a hand-built chain.
struct TerrainPiece {
  std::string name;
  int kind;
  std::vector<int> followers;
  int minimumStage = 1;
  bool bossOnly = false;
};

class LevelTest : public StageTest {
 protected:
  static constexpr float kPieceLength = 30;
  using Piece = TerrainPiece;

  // ---- the real stage scenes ----

  // A run continued from this stage (stage 1: a new run), in that scene, with its first frame run.
  static LevelGenerator& OpenStage(const char* scene, int stage) {
    LevelGenerator::SetUpContinuedRun(stage);
    EXPECT_TRUE(engine::Scenes::LoadImmediately(scene)) << scene;
    Step();
    LevelGenerator* level = LevelGenerator::Instance();
    EXPECT_NE(level, nullptr) << scene;
    return *level;
  }
  static void StartPlaying() { Tap(ScreenOf("StartCircleHolder")); }

  // The laid pieces (under the generator or copies of them), nearest first.
  static std::vector<MoveBg*> LaidPieces() {
    std::vector<MoveBg*> all, laid;
    engine::World::FindObjectsOf<MoveBg>(all);
    for (MoveBg* p : all)
      if (!p->isAvailable) laid.push_back(p);
    std::sort(laid.begin(), laid.end(),
              [](MoveBg* a, MoveBg* b) { return a->Object()->Position().y < b->Object()->Position().y; });
    return laid;
  }
  // The laid piece under a height, or null.
  static MoveBg* LaidPieceAt(float y) {
    for (MoveBg* p : LaidPieces()) {
      float from = p->Object()->Position().y;
      if (y >= from && y < from + kPieceLength) return p;
    }
    return nullptr;
  }

  // ---- a hand-built chain ----

  // A main camera (half height 15) at y 0, a GameManager, and a generator for this biome whose
  // children are "TerrainPreset3" (kind 0, laid, under the camera) and the pieces given, parked far
  // to the side. The generator is created last, as in a scene: it lays its chain at once.
  LevelGenerator& BuildChain(MoveBg::stage biome, std::vector<int> startFollowers, const std::vector<Piece>& pieces,
                             int chainLength = 8) {
    engine::SceneObject* cam = engine::World::CreateObject("Main Camera");
    cam->tag = "MainCamera";
    cam->SetPosition({0, 0, -30});
    camera_ = cam->AddComponent<engine::Camera>();
    camera_->orthographicSize = 15;
    camera_->main = true;
    game_ = engine::World::CreateObject("CameraHolder")->AddComponent<GameManager>();

    engine::SceneObject* root = engine::World::CreateObject("LevelGenerator");
    root->SetActive(false);
    AddPiece(root, {"TerrainPreset3", 0, std::move(startFollowers)}, biome, {0, -kPieceLength / 2, 0})->isAvailable =
        false;
    for (const Piece& p : pieces) AddPiece(root, p, biome, {-300, 0, 0});
    auto* level = root->AddComponent<LevelGenerator>();
    level->terenaUPocetku = chainLength;
    root->SetActive(true);
    return *level;
  }
  // Moves the camera up by whole pieces, one frame each piece, so one piece leaves the view a frame.
  void ClimbPieces(int pieces) {
    for (int i = 0; i < pieces; ++i) {
      camera_->Object()->Translate({0, kPieceLength, 0});
      Step();
    }
  }
  engine::Camera* camera_ = nullptr;
  GameManager* game_ = nullptr;

 private:
  static MoveBg* AddPiece(engine::SceneObject* root, const Piece& p, MoveBg::stage biome, engine::Vector3 at) {
    engine::SceneObject* o = engine::World::CreateObject(p.name, root);
    o->SetPosition(at);
    engine::World::CreateObject("SnapObject", o)->SetLocalPosition({0, kPieceLength, 0});
    engine::World::CreateObject("EndPos", o)->SetLocalPosition({0, kPieceLength, 0});
    auto* move = o->AddComponent<MoveBg>();
    move->TerrainType = p.kind;
    move->availableTerrainTypes = p.followers;
    move->minimumStage = p.minimumStage;
    move->notAvailableUntilBoss = p.bossOnly;
    move->stageSelected = biome;
    return move;
  }
};
