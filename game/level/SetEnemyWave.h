#pragma once
// A spawner on a terrain piece. When the view's spawn trigger (tag "Spawn") reaches it, it builds an
// enemy wave: which wave by the stage and how far the stage has gone, the goblins' look by the stage
// and how far the plane is upgraded (Zorvik::enemyLevelIndex).
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/ClassBuilderFwd.h"
#include "engine/Handle.h"

namespace engine {
class Collider2D;
}

class SetEnemyWave : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> EnemyWave;  // the wave most recently built here
  static inline int randomNumber = 0;     // number of the wave chosen last, by any spawner
  static inline int randomNumberOld = 0;  // the one chosen before it
  int randomLevelOfEnemy = 0;     // catalogue of this spawner's last choice: 1 basic, 2 intermediate, else advanced
  int currentStage = 0;           // LevelGenerator::currentStage at the choice
  int currentTerrainInStage = 0;  // LevelGenerator::terrainsPassed at the choice
  // Body looks and hit overlays, copied from the palette objects once.
  std::string Blue1, Blue2, Blue3, Yellow1, Yellow2, Yellow3, Orange1, Orange2, Orange3;
  std::string Hit1, Hit2, Hit3;

  // What a check reads: every wave built since launch.
  struct WaveMade {
    std::string path;
    int stage = 0;
    int terrainsPassed = 0;
  };
  static inline std::vector<WaveMade> wavesMade;

  static void Describe(engine::ClassBuilder<SetEnemyWave>& c);
  static void ResetStatics();

  void OnCreate() override;  // every wave it may build, and what its goblins drop, must exist
  void Start() override;
  void OnTriggerEnter(engine::Collider2D& other) override;

  void SetEnemyFromPrefab();
  // The wave's path below "EnemyWaves/" ("Basic/EnemyWaveBasic7").
  std::string SetNameOfEnemy();
  // The name of a palette body look ("EnemyYelow2").
  std::string SetTypeAndColor();
  // Whether a wave of this catalogue and number takes the drawn look (the others keep their own).
  static bool TakesLook(int catalogue, int number);

 protected:
  // The drawn look on the goblins of a wave just built, when its catalogue and number take one.
  void ApplyLook(engine::SceneObject* wave, int catalogue, int number);

 private:
  void CopyPalette();
  const std::string& LookSprite(const std::string& lookName) const;
  bool paletteCopied_ = false;
};
