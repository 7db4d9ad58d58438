#pragma once
// Rotations as unit quaternions with the game's conventions:
//  - `a * b` applies b first, then a;
//  - Euler angles are degrees, applied z, then x, then y, and read back each in [0, 360);
//  - LookRotation turns +z onto `forward` and keeps +y as close to `up` as it can.
// GLM stores w first; this wrapper is the one place that knows.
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

}  // namespace vellura
