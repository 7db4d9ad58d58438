#include "engine/physics/ColliderShape.h"

#include <cmath>

namespace vellura {

namespace {

bool IsWorldAxis(const Vector3& v, int i) {
  return std::abs(v[i]) == 1.0f && v[(i + 1) % 3] == 0.0f && v[(i + 2) % 3] == 0.0f;
}

}  // namespace

ColliderShape ColliderShape::Box(const Vector3& center, const Vector3 (&axes)[3], const Vector3& half) {
  ColliderShape s;
  s.SetBox(center, axes, half);
  return s;
}

ColliderShape ColliderShape::Sphere(const Vector3& center, float radius) {
  ColliderShape s;
  s.SetSphere(center, radius);
  return s;
}

void ColliderShape::SetBox(const Vector3& c, const Vector3 (&axes)[3], const Vector3& h) {
  kind = Kind::kBox;
  center = c;
  half = h;
  axis[0] = axes[0];
  axis[1] = axes[1];
  axis[2] = axes[2];
  const Vector3 reach = Magnitudes(axes[0]) * h.x + Magnitudes(axes[1]) * h.y + Magnitudes(axes[2]) * h.z;
  min = c - reach;
  max = c + reach;
  upright = IsWorldAxis(axes[1], 1) && axes[0].y == 0.0f && axes[2].y == 0.0f;
  aligned = upright && IsWorldAxis(axes[0], 0) && IsWorldAxis(axes[2], 2);
}

void ColliderShape::SetSphere(const Vector3& c, float r) {
  kind = Kind::kSphere;
  center = c;
  radius = r;
  aligned = false;
  upright = false;
  min = c - Vector3(r);
  max = c + Vector3(r);
}

}  // namespace vellura
