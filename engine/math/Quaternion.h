#pragma once
// Rotations as unit quaternions with the game's conventions:
//  - `a * b` applies b first, then a;
//  - Euler angles are degrees, applied z, then x, then y, and read back each in [0, 360);
//  - LookRotation turns +z onto `forward` and keeps +y as close to `up` as it can.
// GLM stores w first; this wrapper is the one place that knows.
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/math/Vector.h"

namespace vellura {

class Quaternion {
 public:
  float x = 0.0f, y = 0.0f, z = 0.0f, w = 1.0f;

  constexpr Quaternion() = default;
  constexpr Quaternion(float qx, float qy, float qz, float qw) : x(qx), y(qy), z(qz), w(qw) {}

  static constexpr Quaternion Identity() { return {}; }
  static Quaternion Euler(const Vector3& degrees);
  static Quaternion Euler(float x_deg, float y_deg, float z_deg) { return Euler({x_deg, y_deg, z_deg}); }
  static Quaternion AngleAxis(float degrees, const Vector3& axis);
  // A zero forward gives the identity; an up parallel to forward picks another up.
  static Quaternion LookRotation(const Vector3& forward, const Vector3& up = vec::kUp);
  static Quaternion FromToRotation(const Vector3& from, const Vector3& to);
  // Spherical interpolation along the shorter arc; t is not clamped. Either input
  // may be unnormalised: the directions are interpolated and the result normalised.
  static Quaternion SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
  static float Dot(const Quaternion& a, const Quaternion& b);
  // Angle in degrees between two rotations.
  static float Angle(const Quaternion& a, const Quaternion& b);

  // Each component in [0, 360).
  Vector3 EulerAngles() const;
  Quaternion Normalized() const;
  Quaternion Inverse() const;

  Quaternion operator*(const Quaternion& rhs) const;
  Vector3 operator*(const Vector3& v) const;
  bool operator==(const Quaternion&) const = default;

  glm::quat ToGlm() const { return glm::quat(w, x, y, z); }
  static Quaternion FromGlm(const glm::quat& q) { return {q.x, q.y, q.z, q.w}; }
};

// These run for every object turned every frame: here, so they inline.

inline Quaternion Quaternion::AngleAxis(float degrees, const Vector3& axis) {
  // An axis of exactly unit length (the world's axes, most callers) would
  // normalise to itself bit for bit: dividing by a length of 1 changes nothing.
  const Vector3 n = vec::Dot(axis, axis) == 1.0f ? axis : vec::Normalized(axis);
  if (n == vec::kZero) return Identity();
  constexpr float kDegToRad = 0.017453292519943295f;
  const float half = degrees * kDegToRad * 0.5f;
  const float s = std::sin(half);
  return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

inline float Quaternion::Dot(const Quaternion& a, const Quaternion& b) {
  return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
}

inline Quaternion Quaternion::Normalized() const {
  const float len = std::sqrt(Dot(*this, *this));
  if (len < 1e-12f) return Identity();
  return {x / len, y / len, z / len, w / len};
}

}  // namespace vellura
