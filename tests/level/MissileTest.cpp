// The two generic homing missiles: the physics-step turn of `Missile` and its flight distance, the
// smooth turn of `OP` and its self-explosion.
#include "HazardFixture.h"

#include "engine/physics/Rigidbody2D.h"
#include "game/level/Missile.h"
#include "game/level/OP.h"

using namespace engine;

namespace {

class MissileTest : public HazardTest {};

TEST_F(MissileTest, AMissileTurnsItsVelocityAtItsRateKeepingItsSpeedUntilItsRangeRunsOut) {
  SceneObject* target = Make("Target", InView(0, 10));
  target->SetActive(true);
  SceneObject* o = Make("Missile", InView(-6, 0));
  auto* body = o->AddComponent<Rigidbody2D>();
  body->velocity = {5, 0};
  auto* m = o->AddComponent<Missile>();
  m->target = target;
  m->rotationRate = 90;
  m->range = 6;
  o->SetActive(true);
  Step();
  const double start = Time::time;
  Vector2 last = body->velocity;
  Ref<SceneObject> alive = o;  // goes null once the missile is removed
  for (int frames = 0; alive && frames < 200; ++frames) {
    Step();  // a 1/60 s frame holds at most one physics step of 0.02 s
    if (!alive) break;
    EXPECT_NEAR(body->velocity.Length(), 5, 1e-3f);
    EXPECT_LE(std::fabs(Vector2::SignedAngle(last, body->velocity)), 90 * Time::fixedDeltaTime + 1e-3f);
    last = body->velocity;
  }
  EXPECT_GT(Vector2::SignedAngle({1, 0}, last), 20) << "it turned toward the target above";
  // 6 units at 5 a second are used up in 1.2 s.
  EXPECT_NEAR(Time::time - start, 1.2, 0.05);
}

TEST_F(MissileTest, OPClosesAShareOfItsTurnEachFrameFliesForwardAndExplodesOnTime) {
  SceneObject* target = Make("Target", InView(6, 0));
  target->SetActive(true);
  SceneObject* o = Make("OP", InView(0, 0));
  o->SetRotation(Quaternion::LookRotation({0, -1, 0}, {0, 0, -1}));  // nose down the screen
  auto* op = o->AddComponent<OP>();
  op->target = target;
  op->speed = 0;
  op->autoDestroyAfter = 1.5f;
  o->SetActive(true);
  const Quaternion aim = Quaternion::LookRotation({1, 0, 0}, {0, 0, -1});
  float before = Quaternion::Angle(o->Rotation(), aim);
  Step();
  const float after = Quaternion::Angle(o->Rotation(), aim);
  EXPECT_NEAR(after, before * (1 - op->homingSensitivity), 0.05f);
  Step(60);
  EXPECT_LT(Quaternion::Angle(o->Rotation(), aim), 0.5f);
  op->speed = 3;
  const Vector3 p = o->Position();
  Step();
  EXPECT_NEAR(o->Position().x - p.x, 3 * kFrame, 1e-3f) << "forward is toward the target";
  EXPECT_NEAR(o->Position().z, p.z, 1e-5f) << "it stays in its plane";
  Ref<SceneObject> alive = o;
  StepSeconds(0.5f);
  EXPECT_FALSE(alive) << "gone after autoDestroyAfter";
}

}  // namespace
