// Turning and aiming helpers: rotate-toward limits, slerp, look rotation, vector turns.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/Math.h"

using namespace engine;

namespace math_test {

// Compares two rotations by the angle between them, in degrees, instead of by components, and
// prints both when they differ.
void ExpectSameTurn(const Quaternion& a, const Quaternion& b, float degrees = 0.01f) {
  EXPECT_LT(Quaternion::Angle(a, b), degrees) << "(" << a.x << ", " << a.y << ", " << a.z << ", " << a.w << ") vs ("
                                              << b.x << ", " << b.y << ", " << b.z << ", " << b.w << ")";
}

void ExpectNearVec(Vector3 a, Vector3 b, float eps = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

TEST(MathTest, RotateTowardsTurnsByAtMostTheStepAndLandsExactlyOnTheTarget) {
  const Quaternion from = Quaternion::AngleAxis(10, {0, 0, 1});
  const Quaternion to = Quaternion::AngleAxis(100, {0, 0, 1});
  const Quaternion step = Quaternion::RotateTowards(from, to, 3);
  // The two turns are 90 degrees apart, so a step of 3 ends at 13 with 87 left.
  EXPECT_NEAR(Quaternion::Angle(from, step), 3, 1e-2f);
  EXPECT_NEAR(Quaternion::Angle(step, to), 87, 1e-2f);
  EXPECT_NEAR(step.EulerAngles().z, 13, 1e-2f);
  ExpectSameTurn(Quaternion::RotateTowards(from, to, 90), to);
  ExpectSameTurn(Quaternion::RotateTowards(from, to, 500), to);
  // Across the half turn it takes the shorter way: from 170 to -170 is 20 degrees through 180.
  const Quaternion wrap = Quaternion::RotateTowards(Quaternion::AngleAxis(170, {0, 0, 1}),
                                                    Quaternion::AngleAxis(-170, {0, 0, 1}), 5);
  // 5 degrees toward 180 gives 175; the long way round would give 165.
  EXPECT_NEAR(wrap.EulerAngles().z, 175, 1e-2f);
}

TEST(MathTest, SlerpFollowsTheArcAtConstantSpeedAndTakesTheShortWay) {
  const Quaternion a = Quaternion::Identity();
  const Quaternion b = Quaternion::AngleAxis(120, {0, 1, 0});
  for (float t : {0.0f, 0.25f, 0.5f, 1.0f}) {
    SCOPED_TRACE(t);
    // Constant speed means the angle grows in proportion to t: 0.25 of 120 degrees is 30, and 0.5
    // is 60.
    EXPECT_NEAR(Quaternion::Angle(a, Quaternion::Slerp(a, b, t)), 120 * t, 1e-2f);
  }
  ExpectSameTurn(Quaternion::Slerp(a, b, 7), b);  // clamped
  // -b is the same turn as b: the path must not go the long way round.
  const Quaternion negB{-b.x, -b.y, -b.z, -b.w};
  // Half of the short 120 degree path is 60; half of the 240 degree path the other way would read
  // 120.
  EXPECT_NEAR(Quaternion::Angle(a, Quaternion::Slerp(a, negB, 0.5f)), 60, 1e-2f);
  // Nearly equal rotations blend without dividing by a vanishing sine.
  const Quaternion c = Quaternion::AngleAxis(0.001f, {0, 0, 1});
  const Quaternion mid = Quaternion::Slerp(a, c, 0.5f);
  // A division by a zero sine would leave NaN or infinity here.
  EXPECT_TRUE(std::isfinite(mid.w));
}

TEST(MathTest, LookRotationPointsLocalZAlongForwardWithYTowardUp) {
  // The forward vectors of the cases are all longer than 1, so the result must not depend on their
  // length.
  struct Case {
    const char* name;
    Vector3 forward, up;
  } cases[] = {
      {"along the screen to the right, up toward the camera", {3, 0, 0}, {0, 0, -1}},
      {"diagonal in the screen plane", {1, -1, 0}, {0, 0, -1}},
      {"straight ahead, default up", {0, 0, 5}, {0, 1, 0}},
      {"behind and below", {-1, -2, -3}, {0, 1, 0}},
      {"forward parallel to up", {0, 2, 0}, {0, 1, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Quaternion q = Quaternion::LookRotation(c.forward, c.up);
    const Vector3 f = c.forward.Normalized();
    ExpectNearVec(q * Vector3{0, 0, 1}, f);
    const Vector3 y = q * Vector3{0, 1, 0};
    EXPECT_NEAR(Vector3::Dot(y, f), 0, 1e-4f) << "local y is square to forward";
    // With forward parallel to up, as in the last case, the cross product is zero and no lean is
    // defined, so that check is left out.
    if (Vector3::Cross(c.up, f).Length() > 1e-3f) {
      EXPECT_GT(Vector3::Dot(y, c.up), 0) << "and leans toward up";
    }
  }
  // A zero forward names no direction, so the answer is no turn.
  EXPECT_EQ(Quaternion::LookRotation({0, 0, 0}), Quaternion::Identity());
}

TEST(MathTest, VectorRotateTowardsKeepsTheLengthAndTurnsBothWays) {
  const Vector2 v{4, 0};
  const Vector2 left = Vector2::RotateTowards(v, {0, 1}, 30);
  EXPECT_NEAR(left.Length(), 4, 1e-4f);
  EXPECT_NEAR(Vector2::SignedAngle(v, left), 30, 1e-3f);
  const Vector2 right = Vector2::RotateTowards(v, {0, -1}, 30);
  EXPECT_NEAR(Vector2::SignedAngle(v, right), -30, 1e-3f);
  const Vector2 reached = Vector2::RotateTowards(v, {1, 1}, 90);
  // (1, 1) lies 45 degrees from v, so a limit of 90 stops there.
  EXPECT_NEAR(Vector2::SignedAngle(v, reached), 45, 1e-3f) << "no overshoot past the target";
  EXPECT_EQ(Vector2::RotateTowards(v, {0, 0}, 30), v) << "no target direction: unchanged";
  // A zero vector stays zero instead of being divided by its own length.
  EXPECT_EQ(Vector2{}.Normalized(), Vector2{});
  EXPECT_EQ(Vector3{}.Normalized(), Vector3{});
}

}  // namespace math_test
