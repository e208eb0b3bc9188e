#include "engine/Math.h"

namespace engine {

Quaternion Quaternion::AngleAxis(float deg, Vector3 axis) {
  float len = axis.Length();
  if (len == 0) return {};
  float half = deg * kDegToRad * 0.5f, s = std::sin(half) / len;
  return {axis.x * s, axis.y * s, axis.z * s, std::cos(half)};
}

Quaternion Quaternion::Euler(float xDeg, float yDeg, float zDeg) {
  Quaternion qx = AngleAxis(xDeg, {1, 0, 0});
  Quaternion qy = AngleAxis(yDeg, {0, 1, 0});
  Quaternion qz = AngleAxis(zDeg, {0, 0, 1});
  return qy * qx * qz;
}

Vector3 Quaternion::operator*(Vector3 v) const {
  // v' = v + 2w(q x v) + 2(q x (q x v))
  Vector3 q{x, y, z};
  auto cross = [](Vector3 a, Vector3 b) {
    return Vector3{a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
  };
  Vector3 t = cross(q, v) * 2.0f;
  return v + t * w + cross(q, t);
}

static float Wrap360(float deg) {
  float r = std::fmod(deg, 360.0f);
  if (r < 0) r += 360.0f;
  if (r >= 359.9995f) r = 0;  // keep -0.0001 from reading as 360
  return r;
}

Vector3 Quaternion::EulerAngles() const {
  // Inverse of Euler(): rotation = Ry * Rx * Rz.
  float sinX = 2.0f * (w * x - y * z);
  float ex, ey, ez;
  if (std::fabs(sinX) >= 0.9999f) {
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
