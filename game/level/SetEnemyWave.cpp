#include "game/level/SetEnemyWave.h"

#include "engine/ComponentTypes.h"

#include <algorithm>

#include "engine/Content.h"
#include "engine/ContentCheck.h"
#include "engine/Inspector.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/level/LevelGenerator.h"
#include "game/player/Zorvik.h"

using namespace engine;

namespace {
// From this many terrain pieces on nothing is drawn: the spawner repeats its catalogue with the
// shared last number.
constexpr int kRepeatFrom = 9;

struct Range {
  int from = 0, to = 0;  // both included; from 0 to 0 means none
};
// One row per stage band: stages 1-2, 3-4, 5-6, 7-8, 9-10, 11-12, 13 and above.
int Band(int stage) { return std::clamp((stage - 1) / 2, 0, 6); }

// The opening of a stage (t = 0 to 2): basic only.
constexpr Range kOpening[7] = {{1, 5}, {1, 8}, {1, 11}, {1, 14}, {1, 17}, {1, 20}, {1, 24}};
// Mid-stage (t = 3 to 6): catalogues; the lowest basic number is 2t, the highest is listed.
constexpr int kMidCatalogues[7] = {2, 2, 2, 2, 3, 3, 3};
constexpr int kMidBasicTo[7] = {15, 17, 19, 20, 21, 22, 24};
constexpr Range kMidIntermediate[7] = {{1, 5}, {1, 5}, {1, 7}, {1, 10}, {1, 13}, {1, 8}, {1, 20}};
constexpr Range kMidAdvanced[7] = {{}, {}, {}, {}, {1, 2}, {1, 4}, {1, 5}};
// The end of a stage and boss time (t = 7, 8).
constexpr int kEndCatalogues[7] = {2, 2, 3, 3, 3, 3, 3};
constexpr Range kEndBasic[7] = {{5, 24}, {14, 24}, {17, 24}, {20, 24}, {23, 24}, {18, 24}, {19, 24}};
constexpr Range kEndIntermediate[7] = {{1, 5}, {1, 8}, {1, 11}, {1, 14}, {1, 17}, {4, 19}, {5, 22}};
constexpr Range kEndAdvanced[7] = {{}, {}, {1, 5}, {1, 6}, {4, 7}, {5, 8}, {6, 10}};

// Looks: blue when r is below the first, yellow up to the second, orange above; variant by stage.
struct LookRow {
  int blueBelow, yellowUpTo, variant;
};
constexpr LookRow kLooks[4] = {{20, 29, 1}, {17, 27, 2}, {16, 27, 3}, {15, 26, 3}};
const LookRow& LookFor(int stage) { return kLooks[std::clamp((stage - 1) / 2, 0, 3)]; }

// A draw from the range that differs from the last number chosen by any spawner.
int DrawNumber(Range r) {
  if (r.from >= r.to) return r.from;  // nothing to differ from
  int n;
  do n = Random::Range(r.from, r.to);
  while (n == SetEnemyWave::randomNumberOld);
  return n;
}

const char* CatalogueFolder(int catalogue) {
  return catalogue == 1 ? "Basic/EnemyWaveBasic" : catalogue == 2 ? "Intermediate/EnemyWaveIntermediate"
                                                                  : "Advanced/EnemyWaveAdvanced";
}
}  // namespace

void SetEnemyWave::Describe(ClassBuilder<SetEnemyWave>& c) {
  c.Field("EnemyWave", &SetEnemyWave::EnemyWave);
  c.Field("randomLevelOfEnemy", &SetEnemyWave::randomLevelOfEnemy);
  c.Field("currentStage", &SetEnemyWave::currentStage);
  c.Field("currentTerrainInStage", &SetEnemyWave::currentTerrainInStage);
  c.Op("SetEnemyFromPrefab", &SetEnemyWave::SetEnemyFromPrefab);
  Inspector::AddFigure("wavesMade", [] {
    nlohmann::json list = nlohmann::json::array();
    for (const WaveMade& w : wavesMade)
      list.push_back({{"path", w.path}, {"stage", w.stage}, {"terrainsPassed", w.terrainsPassed}});
    return list;
  });
  Inspector::AddStatics("SetEnemyWave", [] {
    return nlohmann::json{{"randomNumber", randomNumber}, {"randomNumberOld", randomNumberOld}};
  });
}

void SetEnemyWave::ResetStatics() {
  randomNumber = randomNumberOld = 0;
  wavesMade.clear();
}

void SetEnemyWave::OnCreate() {
  // The numbers the choice can draw; a spawner far into a stage may repeat others, which it skips.
  ContentCheck::RequireNumberedTemplates("SetEnemyWave", "EnemyWaves/Basic/EnemyWaveBasic", 1, 24);
  ContentCheck::RequireNumberedTemplates("SetEnemyWave", "EnemyWaves/Intermediate/EnemyWaveIntermediate", 1, 22);
  ContentCheck::RequireNumberedTemplates("SetEnemyWave", "EnemyWaves/Advanced/EnemyWaveAdvanced", 1, 10);
  for (const char* drop : {"StarHolder", "Collectables/PowerUp_Health", "Collectables/PowerUp_DoubleStars",
                           "Collectables/PowerUp_Magnet", "Collectables/PowerUp_Shield", "Collectables/PowerUp_Armor"})
    ContentCheck::RequireTemplate("Enemy", drop);
}

void SetEnemyWave::Start() { CopyPalette(); }

void SetEnemyWave::CopyPalette() {
  // Started with the scene: every palette object exists and is switched on by now.
  auto copy = [](std::string& into, const char* objectName) {
    if (SceneObject* o = World::Find(objectName))
      if (auto* r = o->GetComponent<SpriteRenderer>()) into = r->sprite;
  };
  copy(Blue1, "EnemyBlue1");
  copy(Blue2, "EnemyBlue2");
  copy(Blue3, "EnemyBlue3");
  copy(Yellow1, "EnemyYelow1");
  copy(Yellow2, "EnemyYelow2");
  copy(Yellow3, "EnemyYelow3");
  copy(Orange1, "EnemyOrange1");
  copy(Orange2, "EnemyOrange2");
  copy(Orange3, "EnemyOrange3");
  copy(Hit1, "Enemy1Hit");
  copy(Hit2, "Enemy2Hit");
  copy(Hit3, "Enemy3Hit");
  paletteCopied_ = true;
}

void SetEnemyWave::OnTriggerEnter(Collider2D& other) {
  if (other.Object()->tag == "Spawn") SetEnemyFromPrefab();
}

void SetEnemyWave::SetEnemyFromPrefab() {
  if (!paletteCopied_) CopyPalette();
  const std::string name = SetNameOfEnemy();
  const std::string path = "EnemyWaves/" + name;
  if (!Content::HasTemplate(path)) {
    // Reachable when a spawner repeats a choice it never made: no wave this time.
    Log::Line("no enemy wave " + path);
    return;
  }
  SceneObject* wave = World::Instantiate(path, Object()->Position(), Quaternion::Identity());
  EnemyWave = wave;
  wavesMade.push_back({path, currentStage, currentTerrainInStage});
  ApplyLook(wave, randomLevelOfEnemy, randomNumber);
}

void SetEnemyWave::ApplyLook(SceneObject* wave, int catalogue, int number) {
  if (!paletteCopied_) CopyPalette();
  const std::string look = SetTypeAndColor();
  if (!TakesLook(catalogue, number)) return;
  const std::string& body = LookSprite(look);
  if (body.empty()) return;  // no palette in this scene: the template's own looks stay
  const int variant = look.back() - '0';
  const std::string& hit = variant == 1 ? Hit1 : variant == 2 ? Hit2 : Hit3;
  for (SceneObject* slot : wave->Children()) {
    SceneObject* mover = slot->Child(0);
    SceneObject* bodyObject = mover ? mover->Child(0) : nullptr;
    if (!bodyObject) continue;
    if (auto* r = bodyObject->GetComponent<SpriteRenderer>()) r->sprite = body;
    if (SceneObject* overlay = bodyObject->Child(1))
      if (auto* r = overlay->GetComponent<SpriteRenderer>()) r->sprite = hit;
  }
}

bool SetEnemyWave::TakesLook(int catalogue, int number) {
  if (catalogue == 1) return (number >= 1 && number <= 16) || number == 24;
  if (catalogue == 2) return number == 6 || number == 7 || number == 8 || number == 10;
  return number == 2;
}

std::string SetEnemyWave::SetNameOfEnemy() {
  currentStage = LevelGenerator::currentStage;
  currentTerrainInStage = LevelGenerator::terrainsPassed;
  const int t = currentTerrainInStage;
  if (t < kRepeatFrom) {
    const int b = Band(currentStage);
    Range number;
    if (t <= 2) {
      randomLevelOfEnemy = 1;
      number = kOpening[b];
    } else if (t <= 6) {
      randomLevelOfEnemy = Random::Range(1, kMidCatalogues[b]);
      number = randomLevelOfEnemy == 1   ? Range{2 * t, kMidBasicTo[b]}
               : randomLevelOfEnemy == 2 ? kMidIntermediate[b]
                                         : kMidAdvanced[b];
    } else {
      randomLevelOfEnemy = Random::Range(1, kEndCatalogues[b]);
      number = randomLevelOfEnemy == 1   ? kEndBasic[b]
               : randomLevelOfEnemy == 2 ? kEndIntermediate[b]
                                         : kEndAdvanced[b];
    }
    randomNumber = DrawNumber(number);
    randomNumberOld = randomNumber;
  }
  return CatalogueFolder(randomLevelOfEnemy) + std::to_string(randomNumber);
}

std::string SetEnemyWave::SetTypeAndColor() {
  const int i = std::max(Zorvik::enemyLevelIndex, 1);
  const int r = Random::Range(0, i - 1) + i;
  const LookRow& row = LookFor(currentStage);
  const char* colour = r < row.blueBelow ? "EnemyBlue" : r <= row.yellowUpTo ? "EnemyYelow" : "EnemyOrange";
  return colour + std::to_string(row.variant);
}

const std::string& SetEnemyWave::LookSprite(const std::string& look) const {
  const std::string* all[] = {&Blue1, &Blue2, &Blue3, &Yellow1, &Yellow2, &Yellow3, &Orange1, &Orange2, &Orange3};
  static const char* names[] = {"EnemyBlue1",  "EnemyBlue2",  "EnemyBlue3",   "EnemyYelow1", "EnemyYelow2",
                                "EnemyYelow3", "EnemyOrange1", "EnemyOrange2", "EnemyOrange3"};
  for (int k = 0; k < 9; ++k)
    if (look == names[k]) return *all[k];
  return Blue1;
}
