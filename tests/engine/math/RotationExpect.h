#pragma once
// Shared checks for rotation tests: two quaternions are the same rotation when
// they turn every vector alike, whatever their sign.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

namespace vellura::math_test {

inline ::testing::AssertionResult NearVec(const Vector3& actual, const Vector3& expected, float tol = 1e-5f) {
  if (vec::Distance(actual, expected) <= tol) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "got (" << actual.x << ", " << actual.y << ", " << actual.z << "), expected ("
                                       << expected.x << ", " << expected.y << ", " << expected.z << ")";
}

// Degrees between two rotations, 0 for q and -q. Computed here in double rather
// than with Quaternion::Angle, which reads every gap below about 0.16 deg as 0.
inline double RotationGap(const Quaternion& a, const Quaternion& b) {
  const double na = std::sqrt(double(a.x) * a.x + double(a.y) * a.y + double(a.z) * a.z + double(a.w) * a.w);
  const double nb = std::sqrt(double(b.x) * b.x + double(b.y) * b.y + double(b.z) * b.z + double(b.w) * b.w);
  // Vector part of conj(a) * b: the axis times sin(half the gap).
  const double ax = -a.x / na, ay = -a.y / na, az = -a.z / na, aw = a.w / na;
  const double bx = b.x / nb, by = b.y / nb, bz = b.z / nb, bw = b.w / nb;
  const double vx = aw * bx + ax * bw + ay * bz - az * by;
  const double vy = aw * by - ax * bz + ay * bw + az * bx;
  const double vz = aw * bz + ax * by - ay * bx + az * bw;
  const double s = std::min(1.0, std::sqrt(vx * vx + vy * vy + vz * vz));
  return 2.0 * std::asin(s) * 180.0 / 3.14159265358979323846;
}

inline ::testing::AssertionResult SameRotation(const Quaternion& actual, const Quaternion& expected,
                                               double tol_deg = 1e-3) {
  const double gap = RotationGap(actual, expected);
  if (gap <= tol_deg) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "rotations differ by " << gap << " deg: got (" << actual.x << ", " << actual.y
                                       << ", " << actual.z << ", " << actual.w << "), expected (" << expected.x << ", "
                                       << expected.y << ", " << expected.z << ", " << expected.w << ")";
}

inline float Norm(const Quaternion& q) { return std::sqrt(Quaternion::Dot(q, q)); }

// Smallest difference of two angles in degrees, modulo 360.
inline float AngleDelta(float a, float b) {
  const float d = std::fmod(std::fabs(a - b), 360.0f);
  return std::fmin(d, 360.0f - d);
}

}  // namespace vellura::math_test
