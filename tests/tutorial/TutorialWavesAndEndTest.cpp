/*
 * Calls the tutorial's wave spawners by hand, without waiting for the timeline, and checks what
 * they build: the order of the waves, the look and hit points of their enemies, and what a kill
 * pays. A second test plays the lesson into the boss fight, destroys the boss and follows the
 * stage clear into the comic. Both tests open the stage, start flying and hold the finger down
 * before they act, and both read game-wide statics such as the score and the stars.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Settings.h"
#include "engine/render/SpriteRenderer.h"
#include "game/level/Enemy.h"
#include "game/level/SetEnemyWave.h"
#include "game/bosses/DialogRiziv.h"
#include "game/player/PlaneRecords.h"
#include "game/player/Zorvik.h"
#include "game/tutorial/Tut_BossPlane.h"
#include "game/tutorial/Tut_Enemy.h"
#include "game/tutorial/Tut_SetEnemyWave.h"
#include "tests/tutorial/TutorialFixture.h"

using engine::Scenes;
using engine::Settings;

namespace {
// Follows the first child three levels down; a missing level or renderer gives an empty string, so
// a changed hierarchy fails the comparison instead of crashing.
std::string BodyLookOf(const engine::SceneObject& wave) {
  const engine::SceneObject* mover = wave.Child(0) ? wave.Child(0)->Child(0) : nullptr;
  const engine::SceneObject* body = mover ? mover->Child(0) : nullptr;
  auto* r = body ? body->GetComponent<engine::SpriteRenderer>() : nullptr;
  return r ? r->sprite : "";
}
}  // namespace

TEST_F(TutorialTest, WavesComeInTheFixedOrderInTheFirstLookAndDropNoPowerUps) {
  Open();
  Zorvik::enemyLevelIndex = 0;  // the looks' draw on the narrowest range must not fail
  engine::SceneObject* palette = engine::World::Find("EnemyBlue1");
  ASSERT_NE(palette, nullptr);
  const std::string blue1 = palette->GetComponent<engine::SpriteRenderer>()->sprite;

  StartFlying();
  Press(kFinger);
  std::vector<engine::SceneObject*> spawners;
  for (int k = 1; k <= 9; ++k) spawners.push_back(engine::World::Find("EnemySpawner" + std::to_string(k)));
  // The list of waves is static and may already hold entries, so the checks below count and index
  // from here.
  const int before = int(SetEnemyWave::wavesMade.size());
  for (engine::SceneObject* s : spawners) {
    ASSERT_NE(s, nullptr);
    s->GetComponent<Tut_SetEnemyWave>()->SetTutorialWave();
  }
  ASSERT_EQ(int(SetEnemyWave::wavesMade.size()) - before, 8) << "a ninth spawner builds nothing";
  // The first call builds EnemyWave2 and the second EnemyWave1; from the third on, call and number
  // agree.
  const int order[] = {2, 1, 3, 4, 5, 6, 7, 8};
  for (int i = 0; i < 8; ++i)
    EXPECT_EQ(SetEnemyWave::wavesMade[size_t(before + i)].path,
              "TutorialEnemyWaves/Basic/EnemyWave" + std::to_string(order[i]));
  for (engine::SceneObject* s : spawners) {
    if (engine::SceneObject* wave = s->GetComponent<Tut_SetEnemyWave>()->EnemyWave.get()) {
      EXPECT_EQ(BodyLookOf(*wave), blue1) << wave->name;
    }
  }

  // Every goblin a tutorial one: table hit points plus the small basic bonus, 25 a kill, no drops.
  std::vector<Tut_Enemy*> enemies;
  engine::World::FindObjectsOf(enemies);
  ASSERT_FALSE(enemies.empty());
  for (Tut_Enemy* e : enemies) EXPECT_EQ(e->health, e->TutorialHealth());
  Zorvik::enemiesKilledFromLastCollectable = 0;
  Zorvik::collectableNumber = 1;  // a stage goblin would drop a power-up with the next kill
  const int score = Zorvik::score;
  // With five or more enemies found, five kills must add exactly 125 points.
  const int killed = std::min<int>(5, int(enemies.size()));
  for (int i = 0; i < killed; ++i) enemies[size_t(i)]->TakeDamage(1000000);
  Step();
  EXPECT_EQ(Zorvik::score, score + 25 * killed);
  EXPECT_EQ(Zorvik::enemiesKilledFromLastCollectable, 0);
  std::vector<engine::SceneObject*> found;
  for (engine::SceneObject* root : engine::World::Roots())
    if (root->name.rfind("PowerUp_", 0) == 0) found.push_back(root);
  EXPECT_TRUE(found.empty()) << found.size() << " power-ups dropped";
}

TEST_F(TutorialTest, DestroyingTheBossClearsTheStageAndStillEndsInTheComic) {
  Open();
  StartFlying();
  Press(kFinger);
  // Holding the finger past second 30 brings up the forced choice, which nearly stops time. Using
  // the bomb ends it, so the clock can run on to second 69, when the fight is under way.
  RunTo(30.1f);
  Release();
  UseBomb();
  Press(kFinger);
  RunTo(69);
  Zorvik::Instance()->invincible = true;
  auto* boss = engine::World::Find("BossPlaneHOLDER_Ultimate")->GetComponent<Tut_BossPlane>();
  boss->DestroyBoss();
  // The stage text is read 10.6 s after the boss is destroyed, and the comic must be up by 12.6 s.
  StepSeconds(9 + 1.5f + 0.1f);
  EXPECT_EQ(TextOf("StageText"), "STAGE 1");
  EXPECT_EQ(PlaneRecords::ReadUzengije()->stars, Zorvik::stars) << "the stars record is written at the stage clear";
  StepSeconds(2);
  ASSERT_EQ(Scenes::ActiveName(), "ComicScene") << "the tutorial ends in the comic either way";
  EXPECT_EQ(Settings::GetInt("TutorialCompleted"), 1);
  EXPECT_TRUE(DialogRiziv::rizivCanSpeak);
}
