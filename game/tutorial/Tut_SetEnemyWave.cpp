/*
 * Builds the next wave of the row at the spawner's position when a collider tagged "Spawn" touches
 * it. The position in the row is static, so the spawners share it and the order holds whichever
 * one is touched first. WavePath turns a number into a template path, both for the check in
 * OnCreate and for the building.
 */
#include "game/tutorial/Tut_SetEnemyWave.h"

#include "engine/ComponentTypes.h"

#include "engine/ContentCheck.h"
#include "engine/Inspector.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/physics/Collider2D.h"
#include "game/level/LevelGenerator.h"

using namespace engine;

namespace {
constexpr int kFirstIntermediate = 17, kFirstAdvanced = 29;
// Wave 16 is still catalogue 1, waves 17 to 28 are catalogue 2, and 29 starts catalogue 3.
int Catalogue(int n) { return n < kFirstIntermediate ? 1 : n < kFirstAdvanced ? 2 : 3; }
// The numbers whose goblins take the drawn look.
bool TakesTutorialLook(int n) { return n < kFirstIntermediate || (n >= 22 && n <= 35); }
}  // namespace

void Tut_SetEnemyWave::Describe(ClassBuilder<Tut_SetEnemyWave>& c) {
  c.Inherit<SetEnemyWave>();
  c.Field("row", &Tut_SetEnemyWave::row);
  c.Op("SetTutorialWave", &Tut_SetEnemyWave::SetTutorialWave);
  Inspector::AddStatics("Tut_SetEnemyWave", [] { return nlohmann::json{{"currentIndex", currentIndex}}; });
}

std::string Tut_SetEnemyWave::WavePath(int n) {
  const int c = Catalogue(n);
  return std::string("TutorialEnemyWaves/") +
         (c == 1 ? "Basic/EnemyWave" : c == 2 ? "Intermediate/EnemyWave" : "Advanced/EnemyWave") + std::to_string(n);
}

void Tut_SetEnemyWave::OnCreate() {
  for (int n : row) ContentCheck::RequireTemplate("Tut_SetEnemyWave", WavePath(n));
  ContentCheck::RequireTemplate("Tut_Enemy", "StarHolder");
}

void Tut_SetEnemyWave::OnTriggerEnter(Collider2D& other) {
  if (other.Object()->tag == "Spawn") SetTutorialWave();
}

void Tut_SetEnemyWave::SetTutorialWave() {
  if (currentIndex >= int(row.size())) return;  // the lesson's waves are used up
  // Reads the index, then raises it: with the default row the first touch builds wave 2 and the
  // second wave 1.
  const int n = row[size_t(currentIndex++)];
  const std::string path = WavePath(n);
  SceneObject* wave = World::Instantiate(path, Object()->Position(), Quaternion::Identity());
  EnemyWave = wave;
  currentStage = LevelGenerator::currentStage;
  wavesMade.push_back({path, currentStage, LevelGenerator::terrainsPassed});
  // The stage spawner's look rule, on the tutorial's numbering: basic numbers are catalogue 1.
  ApplyLook(wave, 1, TakesTutorialLook(n) ? 1 : 0);
}
