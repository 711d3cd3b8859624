/*
 * Builds rotations from angles, turns them back into angles, applies them to vectors and blends
 * between two of them. Callers pass degrees, while the quaternions hold the sine and cosine of
 * half the angle in radians. Normalized backs the conversion to angles and Slerp, and gives the
 * identity for a quaternion too short to scale.
 */
#include "platform/core/math.hpp"

#include <algorithm>

namespace platform {
namespace {

// fmod keeps the sign, so -90 becomes 270. A tiny negative angle plus 360 can round to 360 itself,
// which the last line turns into 0.
float Wrap360(float degrees) {
  float d = std::fmod(degrees, 360.0f);
  if (d < 0) d += 360.0f;
  return d >= 360.0f ? 0.0f : d;
}

}  // namespace

Quaternion Quaternion::Euler(float xDeg, float yDeg, float zDeg) {
  const float hx = xDeg * kDeg2Rad * 0.5f, hy = yDeg * kDeg2Rad * 0.5f, hz = zDeg * kDeg2Rad * 0.5f;
  const Quaternion qx{std::sin(hx), 0, 0, std::cos(hx)};
  const Quaternion qy{0, std::sin(hy), 0, std::cos(hy)};
  const Quaternion qz{0, 0, std::sin(hz), std::cos(hz)};
  return qy * qx * qz;
}

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
  const Vector3 n = axis.Normalized();
  if (n == Vector3::Zero()) return Identity();
  const float h = degrees * kDeg2Rad * 0.5f;
  const float s = std::sin(h);
  return {n.x * s, n.y * s, n.z * s, std::cos(h)};
}

Vector3 Quaternion::EulerAngles() const {
  // Rotation matrix entries of R = Ry * Rx * Rz.
  const Quaternion q = Normalized();
  const float r02 = 2 * (q.x * q.z + q.y * q.w), r22 = 1 - 2 * (q.x * q.x + q.y * q.y);
  const float r10 = 2 * (q.x * q.y + q.z * q.w), r11 = 1 - 2 * (q.x * q.x + q.z * q.z);
  const float r12 = 2 * (q.y * q.z - q.x * q.w);
  const float r00 = 1 - 2 * (q.y * q.y + q.z * q.z), r20 = 2 * (q.x * q.z - q.y * q.w);
  // Rounding can push the sine just past 1, where asin would return NaN.
  const float sx = std::clamp(-r12, -1.0f, 1.0f);
  float ex, ey, ez;
  // Beyond about 89.7 degrees r02 and r22 are both near zero and no longer give a usable y angle.
  if (std::fabs(sx) > 0.99999f) {
    // Looking straight up or down: z is folded into y.
    ex = std::copysign(90.0f, sx);
    ey = std::atan2(-r20, r00) * kRad2Deg;
    ez = 0;
  } else {
    ex = std::asin(sx) * kRad2Deg;
    ey = std::atan2(r02, r22) * kRad2Deg;
    ez = std::atan2(r10, r11) * kRad2Deg;
  }
  return {Wrap360(ex), Wrap360(ey), Wrap360(ez)};
}

Quaternion Quaternion::Normalized() const {
  const float m = std::sqrt(x * x + y * y + z * z + w * w);
  if (m < kEpsilon) return Identity();
  return {x / m, y / m, z / m, w / m};
}

Vector3 Quaternion::operator*(Vector3 v) const {
  // v + 2w(u x v) + 2u x (u x v), with u the vector part.
  const Vector3 u{x, y, z};
  const Vector3 t = Cross(u, v) * 2.0f;
  return v + t * w + Cross(u, t);
}

Quaternion Slerp(Quaternion a, Quaternion b, float t) {
  t = Clamp01(t);
  float cosTheta = Dot(a, b);
  if (cosTheta < 0) {  // the shorter way round
    b = {-b.x, -b.y, -b.z, -b.w};
    cosTheta = -cosTheta;
  }
  float wa, wb;
  // For nearly equal rotations sin(theta) approaches 0, so plain linear weights avoid the
  // division; normalizing the result restores unit length.
  if (cosTheta > 0.9995f) {
    wa = 1 - t;
    wb = t;
  } else {
    const float theta = std::acos(cosTheta);
    const float s = std::sin(theta);
    wa = std::sin((1 - t) * theta) / s;
    wb = std::sin(t * theta) / s;
  }
  return Quaternion{a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb,
                    a.w * wa + b.w * wb}
      .Normalized();
}

}  // namespace platform
