// What hurts the plane, by collision layer and tag, with and without the shield; armor first; death
// hands over to the keep-playing screen, then after a continue to the game-over screen.
#include "engine/ComponentTypes.h"
#include "PlaneFixture.h"

#include "engine/physics/Collider2D.h"
#include "game/player/GameManager.h"
#include "game/player/PopUpHandler.h"

using namespace engine;

namespace {

// One hit on a plane with the given armor and health, and what must be left of both. With armor
// 100, health 1000 and a hit of 300, armor takes 100 and the other 200 come off health, leaving 0
// and 800.
struct ArmorCase {
  const char* name;
  int armorLvl, armor, health, hit;
  int armorAfter, healthAfter;
};

class ArmorFirst : public PlaneTest, public ::testing::WithParamInterface<ArmorCase> {};

TEST_P(ArmorFirst, AnEnemyBulletHitsArmorFirstAndTheRestHealth) {
  const ArmorCase& c = GetParam();
  PlaneRecords::Sarma levels = WithArmor(c.armorLvl);
  // The range opens first and the case's values go in afterwards, so they replace the full armor
  // and health that the saved levels give.
  Zorvik& z = OpenRange(&levels);
  Zorvik::armor = c.armor;
  Zorvik::health = c.health;

  Projectile("EnemyBullet", "Untagged", c.hit);
  Step();

  EXPECT_EQ(Zorvik::armor, c.armorAfter);
  EXPECT_EQ(Zorvik::health, c.healthAfter);
  EXPECT_FLOAT_EQ(Fill("RizivHealthBar"), float(c.healthAfter) / float(Zorvik::healthStart));
  // At armor level 0 armorStart is 0, so the quotient would be 0/0, and there is no armor bar to
  // read.
  if (c.armorLvl > 0) {
    EXPECT_FLOAT_EQ(Fill("RizivArmorBar"), float(c.armorAfter) / float(Zorvik::armorStart));
  }
  if (c.healthAfter > 0) {
    EXPECT_EQ(Zorvik::numberOfKills, 0);
    EXPECT_TRUE(z.planeHit->ActiveSelf()) << "the hit flash shows";
    // StepSeconds rounds up to whole frames, so this stops a little past the tenth of a second
    // that the flash lasts.
    StepSeconds(0.15f);
    EXPECT_FALSE(z.planeHit->ActiveSelf()) << "and goes after a tenth of a second";
  } else {
    // numberOfKills counts the plane's own deaths; enemies brought down are counted in
    // Enemy::enemiesKilled.
    EXPECT_EQ(Zorvik::numberOfKills, 1) << "health exactly 0 kills";
    EXPECT_EQ(PopUpHandler::popupType, PopupType::KeepPlaying) << "the first death offers to keep playing";
  }
}

// The cases sit on both sides of the limit between life and death: 301 - 300 leaves 1 and lives,
// 300 - 300 leaves 0 and dies, and 100 armor with 200 health is used up exactly by a hit of 300.
INSTANTIATE_TEST_SUITE_P(
    Hits, ArmorFirst,
    ::testing::Values(ArmorCase{"ArmorTakesPartTheRestToHealth", 1, 100, 1000, 300, 0, 800},
                      ArmorCase{"ArmorTakesAll", 1, 300, 1000, 200, 100, 1000},
                      ArmorCase{"NoArmorHealthTakesAll", 0, 0, 1000, 300, 0, 700},
                      ArmorCase{"NoArmorOneLeftLives", 0, 0, 301, 300, 0, 1},
                      ArmorCase{"NoArmorExactlyZeroKills", 0, 0, 300, 300, 0, 0},
                      ArmorCase{"ArmorLeftExactlyZeroKills", 1, 100, 200, 300, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- every damage kind, shielded or not ----

struct SourceCase {
  const char* name;
  const char* layer;
  const char* tag;
  int damage;     // of its EnemyDamage; -1 for none
  int hitPoints;  // of its Enemy; -1 for none
  int loss;       // health lost in a quarter second, unshielded
  // What the source itself is checked for afterwards. ColliderOff and Gone are looked at only
  // without the shield, and the two goblin rows are checked before this value is read.
  enum After { Stays, Resets, ColliderOff, Gone } after;
};

class DamageSources : public PlaneTest, public ::testing::WithParamInterface<std::tuple<SourceCase, bool>> {};

TEST_P(DamageSources, EachKindHurtsAsItShouldAndTheShieldBlocksItAll) {
  const auto& [c, shielded] = GetParam();
  OpenRange();
  // The shield has to be running before the source appears, and health is read after that, so the
  // difference measured below is due to the source alone.
  if (shielded) Collect("Shield");
  ASSERT_EQ(Zorvik::Instance()->shieldActive, shielded);
  const int before = Zorvik::health;

  SceneObject* it = Spawn(c.name, c.layer, c.tag);
  // A value of -1 adds no component. Where both are -1, as for the mace, the loss does not come
  // from a number carried by the source.
  if (c.damage >= 0) it->AddComponent<EnemyDamage>()->damage = c.damage;
  if (c.hitPoints >= 0) it->AddComponent<Enemy>()->health = c.hitPoints;
  ResetProbe* probe = it->AddComponent<ResetProbe>();
  // A Ref reads null once its target is destroyed, which the Gone check relies on; the plain
  // pointer must not be used after that.
  Ref<SceneObject> ref = it;
  Ref<Collider2D> collider = it->GetComponent<Collider2D>();
  StepSeconds(0.25f);

  // In this quarter second the beam's 20 lands three times, for 60, while the bullet's 150 lands
  // once.
  EXPECT_EQ(before - Zorvik::health, shielded ? 0 : c.loss);
  // The layer is compared as a std::string, by its characters and not by address. The meteor
  // shares the layer but has no Enemy, so its -1 keeps it out of this branch.
  if (c.hitPoints >= 0 && c.layer == std::string("EnemyPlane")) {
    // A goblin that rams us dies, shield or not; its "Death" clip (none here) would remove it.
    Enemy* goblin = it->GetComponent<Enemy>();
    EXPECT_TRUE(goblin->Dead()) << "a plane that rams us is destroyed, shield or not";
    EXPECT_EQ(goblin->health, 0);
    EXPECT_FALSE(collider->Enabled()) << "a dead goblin touches nothing more";
    EXPECT_EQ(Enemy::enemiesKilled, 1) << "the ram counts as a kill";
    return;
  }
  switch (c.after) {
    case SourceCase::Stays: EXPECT_NE(ref.get(), nullptr); break;
    case SourceCase::Resets: EXPECT_GE(probe->resets, 1) << "the bullet is sent back to its pool"; break;
    case SourceCase::ColliderOff:
      // Under the shield only the unchanged health is checked for such a source, not what becomes
      // of its collider.
      if (!shielded) {
        EXPECT_FALSE(collider->Enabled());
      }
      break;
    case SourceCase::Gone:
      if (!shielded) {
        EXPECT_EQ(ref.get(), nullptr);
      }
      break;
  }
}

// A ramming goblin costs its own hit points up to 500: 300 for the one with 300, 500 for the one
// with 1200.
INSTANTIATE_TEST_SUITE_P(
    Sources, DamageSources,
    ::testing::Combine(
        ::testing::Values(SourceCase{"Bullet", "EnemyBullet", "Untagged", 150, -1, 150, SourceCase::Resets},
                          SourceCase{"LaserBeam", "EnemyBullet", "Laser", 20, -1, 60, SourceCase::Stays},  // 10 a second
                          SourceCase{"Mace", "EnemyBullet", "Mace", -1, -1, 165, SourceCase::Stays},       // stage 1
                          SourceCase{"Mine", "EnemyBullet", "MineExplosion", -1, -1, 100, SourceCase::ColliderOff},
                          SourceCase{"LongBullet", "EnemyBullet", "LongBullet", 120, -1, 120, SourceCase::Gone},
                          SourceCase{"Blades", "EnemyBullet", "Blades", 200, -1, 200, SourceCase::ColliderOff},
                          SourceCase{"Meteor", "EnemyPlane", "Meteor", -1, -1, 750, SourceCase::Stays},
                          SourceCase{"ToughGoblin", "EnemyPlane", "Untagged", -1, 1200, 500, SourceCase::Gone},  // capped
                          SourceCase{"Goblin", "EnemyPlane", "Untagged", -1, 300, 300, SourceCase::Gone}),
        ::testing::Bool()),
    [](const auto& info) {
      // gtest needs a different name for each instance; the suffix keeps the two shield states of
      // a source apart.
      return std::string(std::get<0>(info.param).name) + (std::get<1>(info.param) ? "Shielded" : "Open");
    });

// ---- death, continue, second death ----

TEST_F(PlaneTest, TheFirstDeathOffersAContinueWhichGivesThePlaneBackAndTheSecondEndsTheRun) {
  PlaneRecords::Sarma levels = WithArmor(1);
  OpenRange(&levels);
  GameManager& scroll = *GameManager::Instance();
  Zorvik::armor = 100;

  // Exactly enough to kill: 100 goes to the armor and 1000 to the health of level 0.
  Zorvik::Instance()->TakeDamage(1100);
  EXPECT_EQ(PopUpHandler::popupType, PopupType::KeepPlaying);
  StepSeconds(1);
  EXPECT_EQ(scroll.speed, 0) << "the scroll has stopped";
  EXPECT_FALSE(Zorvik::Instance()->Object()->ActiveSelf()) << "the death clip hid the plane";

  // NewPlane is called while the plane's object is inactive, and has to switch it on again.
  Zorvik::Instance()->NewPlane();
  EXPECT_EQ(PopUpHandler::popupType, PopupType::Playing);
  EXPECT_EQ(Zorvik::health, Zorvik::healthStart);
  EXPECT_EQ(Zorvik::armor, 0) << "armor is not refilled";
  EXPECT_TRUE(Zorvik::Instance()->Object()->ActiveInHierarchy());
  EXPECT_TRUE(Zorvik::Instance()->damagedPlaneHolder->ActiveSelf());
  StepSeconds(1);
  EXPECT_FLOAT_EQ(scroll.speed, 3) << "the scroll resumes at 3";

  StepSeconds(3.5f);  // past the blink and the untouchable second
  // Far more than the 1000 health the plane has back, with no armor left to soften it.
  Projectile("EnemyBullet", "Untagged", 5000);
  Step();
  EXPECT_EQ(Zorvik::numberOfKills, 2);
  EXPECT_EQ(PopUpHandler::popupType, PopupType::GameOver) << "the second death ends the run";
}

class AppToBackground : public PlaneTest, public ::testing::WithParamInterface<bool> {};

TEST_P(AppToBackground, PausesOnlyAPlaneThatIsAlive) {
  const bool dead = GetParam();
  OpenRange();
  // There is no armor at level 0, so a hit as large as the current health brings it to exactly 0,
  // which is a death.
  if (dead) Zorvik::Instance()->TakeDamage(Zorvik::health);
  // Read after the death, so it holds the screen that the pause message must leave in place.
  const PopupType screen = PopUpHandler::popupType;
  World::SendAppPause(true);
  Step();
  EXPECT_EQ(PopUpHandler::popupType, dead ? screen : PopupType::Pause);
  // Pausing sets the time scale to 0; after a death the message must leave it at 1.
  EXPECT_EQ(Time::timeScale, dead ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Plane, AppToBackground, ::testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "AfterDeath" : "Alive"); });

}  // namespace
