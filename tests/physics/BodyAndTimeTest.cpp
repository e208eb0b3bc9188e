/*
 * Checks how rigid bodies move: in fixed physics steps of scaled time, and in world space even
 * below a moving parent. Positions are compared with velocity times elapsed physics time, and the
 * journal shows which contacts began and ended.
 */
#include "engine/ComponentTypes.h"
#include "tests/physics/PhysicsFixture.h"

using namespace engine;

using BodyAndTimeTest = PhysicsTest;

TEST_F(BodyAndTimeTest, BodiesMoveAndTouchOnlyInPhysicsStepsOfScaledTime) {
  struct Case {
    float timeScale;
    float expectedTravel;  // after one second of frames: 50 steps of 0.02 s at full speed
  };
  for (Case k : {Case{1, 1}, Case{0.1f, 0.1f}, Case{0, 0}}) {
    SCOPED_TRACE(k.timeScale);
    World::Reset();
    journal.clear();
    auto* missile = Make<CircleCollider2D>("Missile", {0, 0, 0});
    missile->radius = 0.05f;
    auto* body = missile->Object()->AddComponent<Rigidbody2D>();
    body->velocity = {0, 1};
    body->angularVelocity = 90;
    // The mine spans y 0.07 to 0.09 and the missile's radius is 0.05. At scale 0.1 the missile
    // stops at 0.1, covering 0.05 to 0.15, so it enters but never exits; at scale 1 it passes
    // right through.
    Make<BoxCollider2D>("Mine", {0, 0.08f, 0})->size = {0.1f, 0.02f};  // in the way from the start
    Time::timeScale = k.timeScale;
    for (int i = 0; i < 60; ++i) World::Step(1.0f / 60.0f);
    Vector3 p = missile->Object()->Position();
    EXPECT_NEAR(p.y, k.expectedTravel, 1e-4f);
    EXPECT_NEAR(missile->Object()->EulerAngles().z, 90 * k.expectedTravel, 1e-2f);
    EXPECT_EQ(Count("Mine.enter:Missile"), k.timeScale > 0 ? 1 : 0);
    EXPECT_EQ(Count("Mine.exit:Missile"), k.timeScale == 1 ? 1 : 0);
  }
}

TEST_F(BodyAndTimeTest, ABodyUnderAMovingParentAddsItsOwnMotion) {
  SceneObject* carrier = World::CreateObject("Carrier");
  SceneObject* rocket = World::CreateObject("Rocket", carrier);
  rocket->AddComponent<Rigidbody2D>()->velocity = {2, 0};
  carrier->SetLocalEulerAngles({0, 0, 90});  // the rocket's velocity is in world space all the same
  for (int i = 0; i < 10; ++i) {
    carrier->Translate({0, 0.1f, 0});
    World::Step(0.02f);
  }
  Vector3 p = rocket->Position();
  // Ten steps give 2 * 0.02 * 10 = 0.4 along x, and the carrier adds 1.0 along y. Had the parent's
  // turn applied to the velocity, the result would be (0, 1.4).
  EXPECT_NEAR(p.x, 0.4f, 1e-4f);
  EXPECT_NEAR(p.y, 1.0f, 1e-4f);
}
