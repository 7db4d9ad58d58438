/*
 * Builds shapes by value through the same in-place setters the contact pass uses, so both give
 * equal results.
 */
#include "engine/physics/ColliderShape.h"

namespace vellura {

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

void ColliderShape::SetSphere(const Vector3& c, float r) {
  kind = Kind::kSphere;
  center = c;
  radius = r;
  // A reused shape may still carry a box's flags, so both are cleared.
  aligned = false;
  upright = false;
  min = c - Vector3(r);
  max = c + Vector3(r);
}

}  // namespace vellura
