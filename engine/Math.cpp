/*
 * Implements the direction and rotation maths of the vector and quaternion types, with angles in
 * degrees outside and radians inside. Inputs too short to have a direction are mostly caught first
 * and give zero or identity instead of a division by zero. Turning is built from an angle and a
 * limited step, and Euler and EulerAngles must agree on axis order to undo each other.
 */
#include "engine/Math.h"

namespace engine {

Quaternion Quaternion::AngleAxis(float deg, Vector3 axis) {
  float len = axis.Length();
  if (len == 0) return {};
  // Dividing by the length lets the axis have any nonzero size: 90 degrees about (0, 0, 2) gives z
  // = 0.7071 and w = 0.7071.
  float half = deg * kDegToRad * 0.5f, s = std::sin(half) / len;
  return {axis.x * s, axis.y * s, axis.z * s, std::cos(half)};
}

Quaternion Quaternion::Euler(float xDeg, float yDeg, float zDeg) {
  Quaternion qx = AngleAxis(xDeg, {1, 0, 0});
  Quaternion qy = AngleAxis(yDeg, {0, 1, 0});
  Quaternion qz = AngleAxis(zDeg, {0, 0, 1});
  // The rightmost factor acts first. EulerAngles() inverts exactly this product, so the two must
  // change together.
  return qy * qx * qz;
}

Vector3 Quaternion::operator*(Vector3 v) const {
  // v' = v + 2w(q x v) + 2(q x (q x v))
  Vector3 q{x, y, z};
  auto cross = [](Vector3 a, Vector3 b) {
    return Vector3{a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
  };
  Vector3 t = cross(q, v) * 2.0f;
  // Holds for unit quaternions. For 90 degrees about z and v = (1, 0, 0), t is (0, 1.414, 0), the
  // last two terms are (0, 1, 0) and (-1, 0, 0), and the sum is (0, 1, 0).
  return v + t * w + cross(q, t);
}

static float Wrap360(float deg) {
  float r = std::fmod(deg, 360.0f);
  // fmod keeps the sign of its input: -450 leaves -90, which becomes 270.
  if (r < 0) r += 360.0f;
  if (r >= 359.9995f) r = 0;  // keep -0.0001 from reading as 360
  return r;
}

Vector2 Vector2::Normalized() const {
  const float len = Length();
  return len > 1e-6f ? *this * (1 / len) : Vector2{};
}

float Vector2::SignedAngle(Vector2 from, Vector2 to) {
  if (from.Length() < 1e-6f || to.Length() < 1e-6f) return 0;
  // Both arguments carry the same factor, the product of the lengths, so neither vector needs
  // normalizing.
  return std::atan2(from.x * to.y - from.y * to.x, Dot(from, to)) * kRadToDeg;
}

Vector2 Vector2::RotateTowards(Vector2 current, Vector2 target, float maxDegrees) {
  const float angle = SignedAngle(current, target);
  // A target 90 degrees away with a limit of 30 turns by 30. A negative limit counts as its
  // magnitude.
  const float turn = Clamp(angle, -std::fabs(maxDegrees), std::fabs(maxDegrees)) * kDegToRad;
  const float c = std::cos(turn), s = std::sin(turn);
  return {current.x * c - current.y * s, current.x * s + current.y * c};
}

Vector3 Vector3::Normalized() const {
  const float len = Length();
  return len > 1e-6f ? *this * (1 / len) : Vector3{};
}

Quaternion Quaternion::Normalized() const {
  const float len = std::sqrt(Dot(*this, *this));
  if (len < 1e-9f) return {};
  const float k = 1 / len;
  return {x * k, y * k, z * k, w * k};
}

float Quaternion::Angle(const Quaternion& a, const Quaternion& b) {
  // The absolute value treats q and -q as the same turn. Rounding can push the dot product past 1,
  // where acos would give NaN, hence the test below.
  const float d = std::fabs(Dot(a.Normalized(), b.Normalized()));
  return d >= 1 ? 0 : 2 * std::acos(d) * kRadToDeg;
}

Quaternion Quaternion::Slerp(const Quaternion& a, const Quaternion& b, float t) {
  t = Clamp01(t);
  Quaternion p = a.Normalized(), q = b.Normalized();
  float d = Dot(p, q);
  if (d < 0) {  // q and -q are the same turn: take the shorter way
    q = {-q.x, -q.y, -q.z, -q.w};
    d = -d;
  }
  float wa, wb;
  if (d > 0.9995f) {  // nearly equal: a straight blend does not divide by a tiny sine
    wa = 1 - t;
    wb = t;
  } else {
    const float theta = std::acos(d), s = std::sin(theta);
    wa = std::sin((1 - t) * theta) / s;
    wb = std::sin(t * theta) / s;
  }
  return Quaternion{p.x * wa + q.x * wb, p.y * wa + q.y * wb, p.z * wa + q.z * wb, p.w * wa + q.w * wb}.Normalized();
}

Quaternion Quaternion::RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees) {
  const float angle = Angle(from, to);
  if (angle <= std::fabs(maxDegrees) || angle == 0) return to.Normalized();
  // The limit becomes a fraction of the arc: 30 of 90 degrees is t = 1/3.
  return Slerp(from, to, std::fabs(maxDegrees) / angle);
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
  const Vector3 f = forward.Normalized();
  if (f == Vector3{}) return {};
  Vector3 r = Vector3::Cross(up, f);
  if (r.Length() < 1e-6f) {  // up along forward: any perpendicular will do
    r = Vector3::Cross(std::fabs(f.x) < 0.9f ? Vector3{1, 0, 0} : Vector3{0, 1, 0}, f);
  }
  r = r.Normalized();
  const Vector3 u = Vector3::Cross(f, r);
  // Columns r, u, f of the rotation matrix, to a quaternion.
  const float m00 = r.x, m01 = u.x, m02 = f.x, m10 = r.y, m11 = u.y, m12 = f.y, m20 = r.z, m21 = u.z, m22 = f.z;
  // Each branch solves first for a component that is large enough to divide by, with s being four
  // times that component. Identity has trace 3, so s = 4 and w = 1.
  const float trace = m00 + m11 + m22;
  Quaternion q;
  if (trace > 0) {
    const float s = std::sqrt(trace + 1) * 2;
    q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
  } else if (m00 > m11 && m00 > m22) {
    const float s = std::sqrt(1 + m00 - m11 - m22) * 2;
    q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
  } else if (m11 > m22) {
    const float s = std::sqrt(1 + m11 - m00 - m22) * 2;
    q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
  } else {
    const float s = std::sqrt(1 + m22 - m00 - m11) * 2;
    q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
  }
  return q.Normalized();
}

Vector3 Quaternion::EulerAngles() const {
  // Inverse of Euler(): rotation = Ry * Rx * Rz.
  float sinX = 2.0f * (w * x - y * z);
  float ex, ey, ez;
  if (std::fabs(sinX) >= 0.9999f) {
    // Looking straight up or down, y and z turn about the same line and cannot be told apart, so y
    // takes the whole turn: Euler(90, 50, 20) reads back as (90, 30, 0).
    ex = std::copysign(90.0f, sinX);
    ey = std::atan2(-2.0f * (x * z - w * y), 1.0f - 2.0f * (y * y + z * z)) * kRadToDeg;
    ez = 0;
  } else {
    ex = std::asin(sinX) * kRadToDeg;
    ey = std::atan2(2.0f * (x * z + w * y), 1.0f - 2.0f * (x * x + y * y)) * kRadToDeg;
    ez = std::atan2(2.0f * (x * y + w * z), 1.0f - 2.0f * (x * x + z * z)) * kRadToDeg;
  }
  return {Wrap360(ex), Wrap360(ey), Wrap360(ez)};
}

}  // namespace engine
