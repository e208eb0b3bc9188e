// What each weapon object does while it runs, on the real weapon objects of the stage.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "engine/ComponentTypes.h"
#include "engine/animation/Animation.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "game/player/Blades.h"
#include "game/player/Bomb.h"
#include "game/player/DrawCurve.h"
#include "game/player/GameManager.h"
#include "game/player/LightningBolt.h"
#include "game/player/Zorvik.h"
#include "tests/weapons/WeaponsFixture.h"

using engine::Collider2D;
using engine::SceneObject;
using engine::Time;
using engine::Vector3;
using engine::World;

namespace {

// Leaves z out, so objects at different depths are compared by where they appear on the plane of
// play.
float Distance2D(Vector3 a, Vector3 b) { return std::hypot(a.x - b.x, a.y - b.y); }

TEST_F(WeaponsTest, TheBombGoesOffWhereThePlaneIsAndShakesTheCamera) {
  PlaneManager& pm = StartRun();
  // With the plane off centre, a bomb that merely appeared at the origin would fail the position
  // check below.
  pm.Object()->SetPosition({-3, -5, 0});
  SceneObject* camera = engine::Camera::Main()->Object();
  const Vector3 cameraAtRest = camera->LocalPosition();

  pm.StartBomb();
  EXPECT_EQ(pm.weaponBomb->Position(), pm.Object()->Position());
  auto* shake = camera->GetComponent<engine::Animation>();
  ASSERT_NE(shake, nullptr);
  EXPECT_TRUE(shake->IsPlaying());
  float furthest = 0;
  // The largest distance over 20 frames, a third of a second, is kept, because a single frame of a
  // shake can fall close to the rest position.
  for (int frame = 0; frame < 20; ++frame) {
    Step();
    furthest = std::max(furthest, Distance2D(camera->LocalPosition(), cameraAtRest));
  }
  EXPECT_GT(furthest, 0.2f) << "the camera shakes";
  // About 0.83 s after the start the camera must be back exactly, with no tolerance, so a shake
  // that leaves even a small offset behind fails.
  StepFor(0.5);
  EXPECT_EQ(camera->LocalPosition(), cameraAtRest) << "and settles where it was";
}

// The five targets differ in layer, tag and distance, and each carries a WeaponsProbe, so a reset
// count of 0 means that ResetBullet never reached that object. Mines and maces are judged by their
// colliders instead: both go off, but only the mace's comes back.
TEST_F(WeaponsTest, TheBlastSendsEnemyBulletsBackSwitchesMinesOffAndMacesOffForASecond) {
  PlaneManager& pm = StartRun();
  const Vector3 at = pm.Object()->Position();
  SceneObject* bullet = MakeTarget("EnemyShot", "EnemyBullet", "Untagged", at + Vector3{2, 1, 0});
  SceneObject* mine = MakeTarget("Mine", "EnemyBullet", "MineExplosion", at + Vector3{-2, 1, 0});
  SceneObject* mace = MakeTarget("Mace", "EnemyBullet", "Mace", at + Vector3{1, -2, 0});
  SceneObject* goblin = MakeTarget("Goblin", "EnemyPlane", "Enemy", at + Vector3{0, 3, 0});
  SceneObject* far = MakeTarget("FarShot", "EnemyBullet", "Untagged", at + Vector3{0, 25, 0});
  Step();

  pm.StartBomb();
  StepFor(0.3);
  EXPECT_EQ(bullet->GetComponent<WeaponsProbe>()->resets, 1) << "back to its pool";
  EXPECT_FALSE(mine->GetComponent<Collider2D>()->Enabled());
  EXPECT_FALSE(mace->GetComponent<Collider2D>()->Enabled());
  EXPECT_EQ(mace->GetComponent<WeaponsProbe>()->resets, 0);
  EXPECT_EQ(goblin->GetComponent<WeaponsProbe>()->resets, 0) << "only enemy bullets count";
  EXPECT_EQ(far->GetComponent<WeaponsProbe>()->resets, 0) << "out of the blast";
  mace->SetPosition(at + Vector3{0, 25, 0});  // it flies on, out of the blast
  // The two checks that follow fall about 0.9 s and 1.1 s after the blast starts, either side of
  // the mace's one second.
  StepFor(0.6);
  EXPECT_FALSE(mace->GetComponent<Collider2D>()->Enabled());
  StepFor(0.2);
  EXPECT_TRUE(mace->GetComponent<Collider2D>()->Enabled()) << "the mace can hit again after a second";
  EXPECT_FALSE(mine->GetComponent<Collider2D>()->Enabled()) << "a mine stays off";

  // A mace caught just before the blast goes out still gets its collider back.
  SceneObject* late = MakeTarget("LateMace", "EnemyBullet", "Mace", at + Vector3{1, 1, 0});
  // This mace appears about 1.1 s into the bomb's run of 1.25 s, so the bomb object is switched
  // off well before the mace's second is over. A countdown that stopped together with the bomb
  // object would leave the collider off for good.
  Step(2);
  ASSERT_FALSE(late->GetComponent<Collider2D>()->Enabled());
  StepFor(0.5);
  ASSERT_FALSE(pm.weaponBomb->ActiveSelf());
  StepFor(0.6);
  EXPECT_TRUE(late->GetComponent<Collider2D>()->Enabled());
}

TEST_F(WeaponsTest, TheShieldClearsEnemyBulletsTooAndFlashesForATenthOfASecond) {
  PlaneManager& pm = StartRun();
  const Vector3 at = pm.Object()->Position() + Vector3{0, 20, 0};  // clear of the plane
  SceneObject* shield = World::CreateObject("Shield");
  shield->tag = "Shield";
  shield->layer = engine::Layers::Index("PlayerWeapon");
  shield->SetPosition(at);
  // The Bomb component also serves the shield. Here it sits on a hand-built object tagged
  // "Shield", with a child named "ShieldHIT" whose picture is the flash.
  shield->AddComponent<Bomb>();
  shield->AddComponent<engine::CircleCollider2D>()->radius = 2;
  SceneObject* flash = World::CreateObject("ShieldHIT", shield);
  auto* flashPicture = flash->AddComponent<engine::SpriteRenderer>();
  // The picture starts switched off, so finding it on after the bullet arrives shows that the hit
  // did it.
  flashPicture->SetEnabled(false);
  Step();

  SceneObject* bullet = MakeTarget("EnemyShot", "EnemyBullet", "Untagged", at + Vector3{1, 0, 0});
  Step(2);
  EXPECT_EQ(bullet->GetComponent<WeaponsProbe>()->resets, 1);
  EXPECT_TRUE(flashPicture->Enabled()) << "the shield flashes";
  StepFor(0.12);
  EXPECT_FALSE(flashPicture->Enabled()) << "for about a tenth of a second";

  // The goblin is one unit from the centre of a circle of radius 2, just as the bullet was, so it
  // is not distance that keeps the flash off.
  MakeTarget("Goblin", "EnemyPlane", "Enemy", at + Vector3{-1, 0, 0});
  Step(2);
  EXPECT_FALSE(flashPicture->Enabled()) << "an enemy plane is not an enemy bullet";
}

// Each moment is measured from the one t0 taken before the start, so the rounding of waits to
// whole frames does not add up. The blades are on their way out at 0.15 s, spread and spinning at
// 1.1 s, still spinning at 7.9 s, drawing back at 8.6 s and switched off by 8.8 s.
TEST_F(WeaponsTest, TheBladesSpreadForASecondSpinAndDrawBackUntilSwitchedOff) {
  PlaneManager& pm = StartRun();
  SceneObject* holder = pm.weaponBlades.get();
  auto* blades = holder->GetComponent<Blades>();
  ASSERT_NE(blades, nullptr);
  const double t0 = Time::time;
  pm.StartBlades();
  ASSERT_GE(blades->NumberOfChildren, 4);
  const float d = blades->diameterOfRotation;
  ASSERT_GT(d, 0);
  // Children 0 to 3 end up left of, above, right of and below the holder, each at the distance d,
  // so the order of the children matters here.
  const Vector3 spread[4] = {{-d, 0, 0}, {0, d, 0}, {d, 0, 0}, {0, -d, 0}};
  auto bladeAt = [&](int i) { return holder->Child(i)->LocalPosition(); };
  StepUntil(t0, 0.15);  // each frame closes the share t / duration of what is left: fast, then easing
  EXPECT_GT(Distance2D(bladeAt(0), {}), 0.2f * d) << "on their way out";
  EXPECT_LT(Distance2D(bladeAt(0), {}), 0.8f * d);
  EXPECT_FALSE(blades->rotationActive);
  EXPECT_TRUE(holder->Child(0)->GetComponent<engine::Animation>()->IsPlaying()) << "each blade spins on itself";

  StepUntil(t0, 1.1);
  for (int i = 0; i < 4; ++i) EXPECT_LT(Distance2D(bladeAt(i), spread[i]), 0.02f * d) << "blade " << i;
  EXPECT_TRUE(blades->rotationActive);
  const float before = holder->LocalEulerAngles().z;
  Step();
  // Adding 360 before the remainder keeps the turn positive when the angle wraps: from 359 to 2
  // degrees gives 2 - 359 + 360 = 3.
  const float turned = std::fmod(holder->LocalEulerAngles().z - before + 360, 360.0f);
  EXPECT_NEAR(turned, blades->speedOfRotation * kFrame, 0.01f) << "the holder spins";

  StepUntil(t0, 7.9);
  EXPECT_TRUE(blades->rotationActive) << "spinning for the plane's blades duration";
  EXPECT_LT(Distance2D(bladeAt(1), spread[1]), 0.02f * d);
  StepUntil(t0, 8.6);
  EXPECT_FALSE(blades->rotationActive);
  EXPECT_LT(Distance2D(bladeAt(1), {}), 0.5f * d) << "drawing back";
  EXPECT_FALSE(holder->Child(1)->GetComponent<engine::Animation>()->IsPlaying());
  EXPECT_TRUE(holder->ActiveSelf());
  StepUntil(t0, 8.8);
  EXPECT_FALSE(holder->ActiveSelf()) << "switched off while drawing back";
}

// The star at 4 units and the enemy shot at 6 lie on the ray before the first goblin at 10, so the
// ray has to pass through both. The second goblin stands behind the first at 14, and the third is
// 6 units to the side.
TEST_F(WeaponsTest, TheLaserRayHurtsTheFirstEnemyAboveItEveryFrameThroughShotsAndStars) {
  PlaneManager& pm = StartRun();
  pm.Object()->SetPosition({0, -8, 0});
  const Vector3 nose = pm.Object()->Position();
  MakeTarget("Star", "Collectable", "Star", nose + Vector3{0, 4, 0});
  MakeTarget("EnemyShot", "EnemyBullet", "Untagged", nose + Vector3{0, 6, 0});
  SceneObject* near = MakeTarget("Goblin", "EnemyPlane", "Enemy", nose + Vector3{0, 10, 0});
  SceneObject* behind = MakeTarget("Goblin2", "EnemyPlane", "Enemy", nose + Vector3{0, 14, 0});
  SceneObject* aside = MakeTarget("Goblin3", "EnemyPlane", "Enemy", nose + Vector3{6, 10, 0});
  Step();

  pm.StartLaser();
  constexpr int kFrames = 30;
  Step(kFrames);
  auto* hit = near->GetComponent<WeaponsProbe>();
  EXPECT_GE(hit->hits, kFrames) << "once a frame";
  // Each hit takes 100, so 30 hits must add up to 3000; a hit of another size would break the
  // product.
  EXPECT_EQ(hit->damageTaken, 100 * hit->hits);
  EXPECT_EQ(behind->GetComponent<WeaponsProbe>()->hits, 0) << "only the first enemy on the ray";
  EXPECT_EQ(aside->GetComponent<WeaponsProbe>()->hits, 0);

  near->SetActive(false);
  Step(2);
  EXPECT_GT(behind->GetComponent<WeaponsProbe>()->hits, 0) << "the next one once the first is gone";

  auto* line = pm.weaponLaser->Child(0)->GetComponent<engine::LineRenderer>();
  ASSERT_NE(line, nullptr);
  EXPECT_FALSE(line->useWorldSpace);
  EXPECT_EQ(line->PositionCount(), 2);
  // The points are in the line's own space, so this is the beam's length before the object's scale
  // is applied. The laser's launch and retreat change that scale, not these points.
  EXPECT_EQ(line->GetPosition(1).y - line->GetPosition(0).y, 40) << "a 40-unit beam";
}

TEST_F(WeaponsTest, EveryTeslaBoltGetsItsOwnSeed) {
  PlaneManager& pm = StartRun();
  pm.StartTesla();
  std::vector<LightningBolt*> bolts;
  pm.weaponTesla->GetComponentsInChildren(bolts);
  ASSERT_GE(bolts.size(), 3u);
  std::set<float> seeds;
  for (LightningBolt* b : bolts) {
    float seed = b->Object()->GetComponent<engine::Renderer>()->material.GetFloat("_StartSeed");
    EXPECT_GE(seed, 0);
    EXPECT_LT(seed, 1000);
    seeds.insert(seed);
  }
  // A set drops duplicates, so equal sizes mean that no two bolts share a seed.
  EXPECT_EQ(seeds.size(), bolts.size());
}

TEST_F(WeaponsTest, TheLaserMissilesWaitThenFlyTheirCurveToTheEndEveryLaunch) {
  PlaneManager& pm = StartRun();
  GameManager::canMove = false;  // the view stands still, so world positions can be compared
  std::vector<DrawCurve*> curves;
  // The curves are collected before the first launch, while the laser object is still switched
  // off, so inactive children are asked for as well.
  pm.weaponLaser->GetComponentsInChildren(curves, true);
  ASSERT_FALSE(curves.empty());

  // The second pass shows that a launch starts afresh: the missile must be back on its launcher
  // and pozvana false again, although the first flight left the missile at the far end.
  for (int launch = 0; launch < 2; ++launch) {
    SCOPED_TRACE(launch);
    const double t0 = Time::time;
    pm.StartLaser();
    DrawCurve& c = *curves[0];
    SceneObject* missile = c.Raketa.get();
    ASSERT_NE(missile, nullptr);
    Step();
    auto* line = c.Object()->GetComponent<engine::LineRenderer>();
    ASSERT_EQ(line->PositionCount(), 20);
    EXPECT_EQ(line->GetPosition(0), c.start->Position()) << "the curve starts at its start";
    EXPECT_LT(Distance2D(line->GetPosition(19), c.end->Position()), 1e-3f) << "and ends at the end";
    EXPECT_EQ(line->material.shader, "Particles/Additive");

    const Vector3 parked = missile->Position();
    EXPECT_EQ(parked, c.start->Position()) << "the missile starts on its launcher";
    StepUntil(t0, 1.15);
    EXPECT_FALSE(c.pozvana);
    EXPECT_EQ(missile->Position(), parked) << "the missile waits 1.2 s";
    // Half a second after the 1.2 s wait the missile is in mid-flight, so both its distance from
    // the launcher and its heading can be checked.
    StepUntil(t0, 1.7);
    EXPECT_TRUE(c.pozvana);
    const Vector3 mid = missile->Position();
    EXPECT_GT(Distance2D(mid, parked), 1) << "it flies";
    const Vector3 toEnd = c.end->Position() - mid;
    const Vector3 nose = missile->Rotation() * Vector3{0, 1, 0};
    // The dot product divided by the length is the cosine of the angle between nose and target;
    // 0.999 allows about 2.6 degrees.
    EXPECT_GT((nose.x * toEnd.x + nose.y * toEnd.y) / toEnd.Length(), 0.999f) << "nose towards the end";
    StepUntil(t0, 2.3);
    EXPECT_LT(Distance2D(missile->Position(), c.end->Position()), 1.0f) << "at the end after about a second";
    // The laser's run ends at 5.85 s, so by 6.2 s the object is off and the next pass launches it
    // from rest.
    StepUntil(t0, 6.2);
    ASSERT_FALSE(pm.weaponLaser->ActiveSelf());
  }
}

}  // namespace
