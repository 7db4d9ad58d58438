#include "engine/math/Quaternion.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/mat3x3.hpp>

namespace vellura {
namespace {

constexpr float kRadToDeg = 57.29577951308232f;

float Wrap360(float degrees) {
  float d = std::fmod(degrees, 360.0f);
  if (d < 0.0f) d += 360.0f;
  if (d >= 360.0f) d -= 360.0f;  // fmod of a tiny negative can round up to 360
  return d;
}

}  // namespace

Quaternion Quaternion::Euler(const Vector3& degrees) {
  const Quaternion qx = AngleAxis(degrees.x, vec::kRight);
  const Quaternion qy = AngleAxis(degrees.y, vec::kUp);
  const Quaternion qz = AngleAxis(degrees.z, vec::kForward);
  return qy * qx * qz;  // z first, then x, then y
}

Quaternion Quaternion::LookRotation(const Vector3& forward, const Vector3& up) {
  const Vector3 f = vec::Normalized(forward);
  if (f == vec::kZero) return Identity();
  Vector3 r = vec::Cross(up, f);
  if (vec::Length(r) < 1e-5f) {
    // up is parallel to forward: turn from +z the shortest way instead.
    return FromToRotation(vec::kForward, f);
  }
  r = vec::Normalized(r);
  const Vector3 u = vec::Cross(f, r);
  glm::mat3 m(1.0f);
  m[0] = r;
  m[1] = u;
  m[2] = f;
  return FromGlm(glm::normalize(glm::quat_cast(m)));
}

Quaternion Quaternion::FromToRotation(const Vector3& from, const Vector3& to) {
  const Vector3 a = vec::Normalized(from);
  const Vector3 b = vec::Normalized(to);
  if (a == vec::kZero || b == vec::kZero) return Identity();
  // atan2 of sine and cosine keeps turns of a few hundredths of a degree, which
  // acos of a dot product this close to +-1 would round away.
  const Vector3 axis = vec::Cross(a, b);
  const float sin_angle = vec::Length(axis);
  const float cos_angle = vec::Dot(a, b);
  if (sin_angle <= 1e-5f) {  // too short an axis to normalise: parallel or opposite
    if (cos_angle > 0.0f) return Identity();
    Vector3 half_turn_axis = vec::Cross(vec::kRight, a);
    if (vec::Length(half_turn_axis) < 1e-3f) half_turn_axis = vec::Cross(vec::kUp, a);
    return AngleAxis(180.0f, half_turn_axis);
  }
  return AngleAxis(std::atan2(sin_angle, cos_angle) * kRadToDeg, axis);
}

float Quaternion::Angle(const Quaternion& a, const Quaternion& b) {
  const float d = std::min(std::fabs(Dot(a.Normalized(), b.Normalized())), 1.0f);
  return d > 0.999999f ? 0.0f : std::acos(d) * 2.0f * kRadToDeg;
}

Quaternion Quaternion::SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
  glm::quat qa = glm::normalize(a.ToGlm());
  glm::quat qb = glm::normalize(b.ToGlm());
  float cos_theta = glm::dot(qa, qb);
  if (cos_theta < 0.0f) {  // shorter arc
    qb = -qb;
    cos_theta = -cos_theta;
  }
  if (cos_theta > 0.9995f) {
    return FromGlm(glm::normalize(qa + (qb - qa) * t));
  }
  const float theta = std::acos(std::min(cos_theta, 1.0f));
  const float sin_theta = std::sin(theta);
  const float wa = std::sin((1.0f - t) * theta) / sin_theta;
  const float wb = std::sin(t * theta) / sin_theta;
  return FromGlm(glm::normalize(qa * wa + qb * wb));
}

Vector3 Quaternion::EulerAngles() const {
  const glm::mat3 m = glm::mat3_cast(glm::normalize(ToGlm()));
  // R = Ry * Rx * Rz; m[col][row]. The image of +z fixes x and y; z is then read
  // from what is left of the image of +x, so the three angles rebuild this very
  // rotation even a fraction of a degree from straight up or down, where reading
  // z from its own matrix entries would lose the roll.
  const float sin_x = std::clamp(-m[2][1], -1.0f, 1.0f);
  const float cos_x = std::hypot(m[0][1], m[1][1]);
  const float ex = std::atan2(sin_x, cos_x);
  float ey, ez;
  if (cos_x > 1e-6f) {
    ey = std::atan2(m[2][0], m[2][2]);
    // Undo y, then x, on the image of +x: what remains is the turn about z.
    const float cy = std::cos(ey), sy = std::sin(ey);
    const Vector3 px = m[0];
    const float rx = px.x * cy - px.z * sy;
    const float ry = px.y * std::cos(ex) + (px.x * sy + px.z * cy) * sin_x;
    ez = std::atan2(ry, rx);
  } else {  // straight up or down: put all of the turn into y
    ey = std::atan2(-m[0][2], m[0][0]);
    ez = 0.0f;
  }
  return {Wrap360(ex * kRadToDeg), Wrap360(ey * kRadToDeg), Wrap360(ez * kRadToDeg)};
}

Quaternion Quaternion::Inverse() const { return FromGlm(glm::inverse(ToGlm())); }

Quaternion Quaternion::operator*(const Quaternion& rhs) const { return FromGlm(ToGlm() * rhs.ToGlm()); }

Vector3 Quaternion::operator*(const Vector3& v) const { return ToGlm() * v; }

}  // namespace vellura
