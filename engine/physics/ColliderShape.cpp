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
  s.kind = Kind::kBox;
  s.center = center;
  s.half = half;
  Vector3 reach{0.0f, 0.0f, 0.0f};
  for (int i = 0; i < 3; ++i) {
    s.axis[i] = axes[i];
    reach += glm::abs(axes[i]) * half[i];
  }
  s.min = center - reach;
  s.max = center + reach;
  s.aligned = IsWorldAxis(axes[0], 0) && IsWorldAxis(axes[1], 1) && IsWorldAxis(axes[2], 2);
  return s;
}

ColliderShape ColliderShape::Sphere(const Vector3& center, float radius) {
  ColliderShape s;
  s.kind = Kind::kSphere;
  s.center = center;
  s.radius = radius;
  s.min = center - Vector3(radius);
  s.max = center + Vector3(radius);
  return s;
}

}  // namespace vellura
