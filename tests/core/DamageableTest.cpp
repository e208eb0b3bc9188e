// The shared life of damageable things: damage by the source's tag, the hit flash, beam damage per
// beam kind, and a death that happens once.
#include <gtest/gtest.h>

#include <string>

#include "engine/ComponentTypes.h"
#include "engine/Layers.h"
#include "engine/Time.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/Damageable.h"
#include "game/core/DamageSources.h"
#include "game/player/Zorvik.h"
#include "tests/support/StageTest.h"

using namespace engine;

namespace {

// A life with nothing of its own but counters.
class ProbeLife : public Damageable {
 public:
  // Hits and deaths are counted apart because a killing blow reaches OnDeath and not OnHit, so the
  // counters show which way TakeDamage went.
  int hits = 0, deaths = 0, countdowns = 0;
  int lastDamage = -1;

 protected:
  void OnHit(int damage) override {
    ++hits;
    lastDamage = damage;
  }
  void OnDeath(int damage) override {
    ++deaths;
    lastDamage = damage;
  }
  void CountDown() override { ++countdowns; }
};

class LifeTest : public StageTest {
 protected:
  void SetUp() override {
    StageTest::SetUp();
    // The seven values differ by one, so a source that reads its neighbour's field costs a visibly
    // wrong amount: a wing bullet must cost 12, and 11 or 13 would betray a mix-up.
    Zorvik::mainGunDamage = 11;
    Zorvik::wingGunDamage = 12;
    Zorvik::sideGunDamage = 13;
    Zorvik::bombDamage = 14;
    Zorvik::teslaDamage = 15;
    Zorvik::laserDamage = 16;
    Zorvik::bladesDamage = 17;
  }

  // Builds the target switched off, so that its collider, damage profile, flash sprite and sparks
  // are in place before it wakes. Health is written after activation, so the test starts from
  // exactly the number it asked for.
  static ProbeLife* Make(int health, const char* profile = "Enemy") {
    SceneObject* o = World::CreateObject("Thing");
    o->SetActive(false);
    o->layer = Layers::Index("EnemyPlane");
    o->AddComponent<CircleCollider2D>()->radius = 0.5f;
    ProbeLife* life = o->AddComponent<ProbeLife>();
    life->damageSources = profile;
    SceneObject* hit = World::CreateObject("EnemyHIT", o);
    hit->AddComponent<SpriteRenderer>()->SetEnabled(false);
    auto* sparks = World::CreateObject("HitSparks", o)->AddComponent<ParticleSystem>();
    // With no emission of their own and a burst of 8, the sparks show particles only when
    // something plays them. That lets a test read 0 before the first hit and 8 after it.
    sparks->playOnCreate = false;
    sparks->loop = false;
    sparks->emissionRate = 0;
    sparks->burst = 8;
    o->SetActive(true);
    life->health = health;
    return life;
  }
  // Sets no position, just as Make sets none, so the circles of radius 0.3 and 0.5 overlap where
  // they are created. The touch itself is noticed when Step runs the physics. The object is named
  // after its tag, which lets a test find it again by that name.
  static SceneObject* Touch(const char* tag, const char* layer = "PlayerBullet") {
    SceneObject* o = World::CreateObject(std::string(tag));
    o->layer = Layers::Index(layer);
    o->tag = tag;
    o->AddComponent<CircleCollider2D>()->radius = 0.3f;
    return o;
  }
  static bool Flashing(ProbeLife* life) {
    return life->Object()->FindChild("EnemyHIT")->GetComponent<SpriteRenderer>()->Enabled();
  }
  // Adding a half rounds to the nearest whole frame. With frames of 1/60 s, 0.07 s is 4.2 frames
  // and runs 4; plain truncation could lose a frame when a quotient lands just below a whole
  // number.
  static void StepSeconds(float s) { Step(int(s / kFrame + 0.5f)); }
};

struct TagCase {
  const char* name;
  const char* tag;
  const char* layer;
  int damage;      // taken at the first touch
  bool switchedOff;  // the source object is switched off by the hit
};

class DamageByTag : public LifeTest, public ::testing::WithParamInterface<TagCase> {};

TEST_P(DamageByTag, EachPlayerSourceCostsItsOwnPlaneValue) {
  const TagCase& c = GetParam();
  // More health than the dearest source takes (5000), so the target outlives the touch and the
  // difference in health is the full damage.
  ProbeLife* life = Make(10000);
  SceneObject* source = Touch(c.tag, c.layer);
  Step(2);  // the next physics step
  EXPECT_EQ(10000 - life->health, c.damage);
  // A tag without damage must not reach OnHit at all. The beams must also count one hit here, so
  // two steps have to stay shorter than the beams' repeat time.
  EXPECT_EQ(life->hits, c.damage > 0 ? 1 : 0);
  EXPECT_EQ(!source->ActiveSelf(), c.switchedOff);
}

// The last argument turns each case's name into the test's suffix, so names must be unique and
// hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Life, DamageByTag,
    ::testing::Values(TagCase{"MainGun", "PlayerBullet", "PlayerBullet", 11, true},
                      TagCase{"WingGun", "WingBullet", "PlayerBullet", 12, true},
                      TagCase{"SideGun", "SideBullet", "PlayerBullet", 13, true},
                      TagCase{"Bomb", "Bomb", "PlayerWeapon", 14, false},
                      TagCase{"Tesla", "Tesla", "PlayerWeapon", 15, false},
                      TagCase{"Laser", "Laser", "PlayerWeapon", 16, false},
                      TagCase{"Blades", "Blades", "PlayerWeapon", 17, false},
                      TagCase{"Shield", "Shield", "PlayerWeapon", 5000, false},
                      TagCase{"OtherTag", "Star", "PlayerWeapon", 0, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Under the "Enemy" profile the same two touches would cost 5000 + 11. The profile decides which
// tags hurt, so the shield must add nothing here.
TEST_F(LifeTest, BossPartsAreNotHurtByTheShield) {
  ProbeLife* part = Make(10000, "BossPart");
  Touch("Shield", "PlayerWeapon");
  Touch("PlayerBullet");
  Step(2);
  EXPECT_EQ(10000 - part->health, 11) << "only the bullet counts";
}

TEST_F(LifeTest, AHitFlashesForATenthOfASecondAndANewHitShowsItsOwnFlash) {
  ProbeLife* life = Make(1000);
  auto* sparks = life->Object()->FindChild("HitSparks")->GetComponent<ParticleSystem>();
  ASSERT_EQ(sparks->ParticleCount(), 0);
  life->TakeDamage(5);
  EXPECT_TRUE(Flashing(life));
  EXPECT_EQ(sparks->ParticleCount(), 8) << "each hit bursts its sparks";
  // The second hit comes at 0.05 s and the next check at 0.12 s. The first flash would have ended
  // at 0.10 s, but the second lasts until 0.15 s, so the sprite must still be lit. By 0.18 s it
  // must be dark.
  StepSeconds(0.05f);
  life->TakeDamage(5);
  StepSeconds(0.07f);
  EXPECT_TRUE(Flashing(life)) << "the second hit's flash is still on";
  StepSeconds(0.06f);
  EXPECT_FALSE(Flashing(life));
}

TEST_F(LifeTest, ABeamHurtsTenTimesASecondUntilItLeavesAndASecondEntryDoesNotStack) {
  ProbeLife* life = Make(100000);
  SceneObject* beam = Touch("Laser", "PlayerWeapon");
  Touch("Laser", "PlayerWeapon");  // a second beam of the same kind
  SceneObject* bullet = Touch("PlayerBullet");
  Step(2);
  EXPECT_TRUE(life->continuousDamage);
  // Read after the first touches have been paid for, so the bullet and the entry damage stay out
  // of the sum. One second at 16 per tick is about 160, give or take one tick; two stacked beams
  // would take about 320.
  const int atStart = life->health;
  bullet->SetActive(false);  // leaves; the beams go on
  StepSeconds(1);
  const int perTick = Zorvik::laserDamage;
  EXPECT_NEAR(atStart - life->health, 10 * perTick, perTick) << "one sequence, ten ticks a second";
  beam->SetActive(false);
  Step(2);
  EXPECT_TRUE(life->continuousDamage) << "the other laser still touches";
  // Both beams carry this name. The first is already switched off, so the test relies on the
  // search giving the one that still touches.
  World::Find("Laser")->SetActive(false);
  Step(2);
  EXPECT_FALSE(life->continuousDamage);
  const int afterLeave = life->health;
  StepSeconds(0.5f);
  EXPECT_EQ(life->health, afterLeave) << "no damage once the beams have left";
}

TEST_F(LifeTest, LaserAndTeslaEachRunTheirOwnSequence) {
  ProbeLife* life = Make(100000);
  SceneObject* laser = Touch("Laser", "PlayerWeapon");
  Touch("Tesla", "PlayerWeapon");
  Step(2);
  laser->SetActive(false);
  Step(2);
  // Measured once the laser has gone. Half a second of tesla is 5 * 15 = 75, within one tick of
  // 15; a laser still running would add about 80 more.
  const int before = life->health;
  StepSeconds(0.5f);
  EXPECT_NEAR(before - life->health, 5 * Zorvik::teslaDamage, Zorvik::teslaDamage) << "the tesla goes on alone";
}

TEST_F(LifeTest, ExactlyNothingLeftSurvivesAndTheDeathHappensOnce) {
  ProbeLife* life = Make(30);
  life->TakeDamage(30);
  EXPECT_FALSE(life->Dead()) << "a hit that leaves exactly 0 does not kill";
  life->TakeDamage(1);
  EXPECT_TRUE(life->Dead());
  EXPECT_EQ(life->health, 0);
  EXPECT_FALSE(life->Object()->GetComponent<CircleCollider2D>()->Enabled()) << "a dead thing touches nothing";
  // No time has passed since the first hit lit the flash, so the death itself must put it out
  // instead of leaving it to run its tenth of a second.
  EXPECT_FALSE(Flashing(life));
  life->TakeDamage(5000);
  Touch("PlayerBullet");
  Step(3);
  EXPECT_EQ(life->deaths, 1);
  EXPECT_EQ(life->countdowns, 1);
  // Two blows landed before the death, yet only the one that left 0 counts as a hit. The killing
  // blow went to OnDeath, and the later 5000 and the bullet count nowhere.
  EXPECT_EQ(life->hits, 1);
}

TEST_F(LifeTest, ABeamThatKillsStopsWithTheDeath) {
  // At 16 per hit the health goes 40, 24, 8 and then below zero, so the third hit kills well
  // inside the second that is stepped.
  ProbeLife* life = Make(40);
  Touch("Laser", "PlayerWeapon");
  StepSeconds(1);
  EXPECT_TRUE(life->Dead());
  EXPECT_FALSE(life->continuousDamage);
  EXPECT_EQ(life->deaths, 1);
  EXPECT_EQ(World::PendingSequenceCount(), 0u) << "no beam sequence outlives the death";
}

TEST_F(LifeTest, AnUnknownProfileIsAContentErrorNamingTheFile) {
  try {
    DamageSources::Get("Nobody");
    // FAIL records the failure and returns from the test, so a missing exception cannot slip past
    // the checks in the handler.
    FAIL() << "no error";
  } catch (const ContentError& e) {
    EXPECT_NE(std::string(e.what()).find("DamageSources.json"), std::string::npos) << e.what();
    EXPECT_NE(std::string(e.what()).find("Nobody"), std::string::npos) << e.what();
  }
}

}  // namespace
