#pragma once
// A spawner on the tutorial's terrain: the tutorial's own waves in a fixed order, whatever the player
// does, with the goblins' look drawn as a stage spawner draws it. After the last wave a spawner
// builds nothing.
#include <string>
#include <vector>

#include "engine/ClassBuilderFwd.h"
#include "game/level/SetEnemyWave.h"

class Tut_SetEnemyWave : public SetEnemyWave {
 public:
  std::vector<int> row = {2, 1, 3, 4, 5, 6, 7, 8};  // wave numbers in the order they come
  static inline int currentIndex = 0;                 // next position in row

  static void Describe(engine::ClassBuilder<Tut_SetEnemyWave>& c);
  static void ResetStatics() { currentIndex = 0; }

  void OnCreate() override;  // every wave of the row must exist
  void OnTriggerEnter(engine::Collider2D& other) override;

  void SetTutorialWave();
  static std::string WavePath(int number);
};
