// Pooled enemy bullets: launch, flight, and every way back to the pool.
#include "EnemyFixture.h"

#include "engine/SceneObject.h"
#include "game/level/EnemyBullet.h"
#include "game/level/EnemyInstance.h"
#include "engine/animation/Animation.h"
#include "engine/animation/AnimationClip.h"

using namespace engine;

namespace {

class BulletTest : public EnemyTest {
 protected:
  // The base set-up comes first, then the stage is opened, and only then can the pool be looked
  // up, since it belongs to that stage.
  void SetUp() override {
    EnemyTest::SetUp();
    OpenRange();
    pool_ = World::Find("EnemyBulletPool");
  }
  EnemyBullet* Bullet(int i) const { return pool_->Child(i)->GetComponent<EnemyBullet>(); }
  // The direction mode and launch point are written before initialized, which asks for the launch.
  // The single step then launches the bullet and already moves it, so callers get it one frame
  // into its flight.
  EnemyBullet* Launch(int i, Vector3 from, bool straight) {
    EnemyBullet* b = Bullet(i);
    b->FireStraight = straight;
    b->enemyPosition = from;
    b->initialized = true;
    Step();
    return b;
  }
  SceneObject* pool_ = nullptr;
};

TEST_F(BulletTest, AStraightBulletFliesStraightDownFromItsLaunchPointAtItsSpeed) {
  const Vector3 cam = CameraPosition();
  const Vector3 from{cam.x + 3, cam.y + 10, 0};
  EnemyBullet* b = Launch(0, from, true);
  const Vector3 start = b->Object()->Position();
  EXPECT_NEAR(start.x, from.x, 1e-4f);
  // Launch has run one frame, so the bullet is already speed * kFrame below the launch point.
  EXPECT_NEAR(start.y, from.y - float(b->speed) * kFrame, 1e-3f) << "launched and moved in the same frame";
  Step(30);
  EXPECT_NEAR(b->Object()->Position().x, from.x, 1e-4f);
  EXPECT_NEAR(start.y - b->Object()->Position().y, float(b->speed) * 30 * kFrame, 1e-3f);
}

// The distance flown is divided by its length, so only its direction is compared with the one
// stored at launch. A homing bullet would bend toward the moved plane and fail.
TEST_F(BulletTest, AnAimedBulletKeepsTheDirectionItTookAtLaunch) {
  const Vector3 cam = CameraPosition();
  EnemyBullet* b = Launch(1, {cam.x - 5, cam.y + 10, 0}, false);
  const Vector3 dir = b->directionVector;
  const Vector3 p0 = b->Object()->Position();
  Zorvik::Instance()->Object()->Translate({6, 3, 0});  // the plane moves away
  Step(20);
  const Vector3 moved = b->Object()->Position() - p0;
  EXPECT_NEAR(moved.x / moved.Length(), dir.x, 1e-3f);
  EXPECT_NEAR(moved.y / moved.Length(), dir.y, 1e-3f);
  EXPECT_GT(dir.x, 0) << "toward where the plane was: to the right and down";
  EXPECT_LT(dir.y, 0);
}

TEST_F(BulletTest, ABulletComesBackWhenItHitsThePlaneLeavesTheViewOrStraysFromTheCamera) {
  struct Case {
    const char* name;
    Vector3 offset;  // launch point from the camera
  } cases[] = {{"IntoThePlane", {0, -6.5f, 0}}, {"OutOfTheViewAtTheBottom", {6, -12, 0}}, {"BelowTheView", {0, -21, 0}}};
  int i = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Vector3 cam = CameraPosition();
    // Each case takes the next bullet of the pool, and a live count of 1 also shows that the
    // previous one was given back.
    EnemyBullet* b = Launch(i++, cam + c.offset, true);
    EXPECT_EQ(EnemyBullet::liveCount, 1);
    StepSeconds(1.2f);
    EXPECT_TRUE(b->available) << "back in the pool";
    // A returned bullet sits at the pool's own origin, not where its flight ended.
    EXPECT_EQ(b->Object()->LocalPosition(), (Vector3{0, 0, 0}));
    EXPECT_EQ(EnemyBullet::liveCount, 0);
  }
}

TEST_F(BulletTest, APatrollingGunMovesOnlyWhileSeen) {
  SceneObject* slot = World::CreateObject("Patrol");
  slot->SetPosition(InView());
  slot->AddComponent<SpriteRenderer>()->sprite = "GroundTrackMark";
  SceneObject* mover = World::CreateObject("Mover", slot);
  auto* patrol = mover->AddComponent<Animation>();
  // With automatic play off, the clip can only be running because EnemyInstance started it.
  patrol->playAutomatically = false;
  patrol->AddClip(AnimationClip::Get("Enemies/GroundPatrol"), "Patrol", true);
  slot->AddComponent<EnemyInstance>();
  Step(3);
  EXPECT_TRUE(patrol->IsPlaying());
  // Sixty units up puts the slot out of view. The clip must stop while the object itself stays
  // active.
  slot->Translate({0, 60, 0});
  Step(3);
  EXPECT_FALSE(patrol->IsPlaying());
  EXPECT_TRUE(mover->ActiveSelf());
}

}  // namespace
