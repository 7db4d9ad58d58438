#pragma once
// Exact tests between two world volumes and between a ray and a volume.
#include "engine/math/Ray.h"
#include "engine/physics/ColliderShape.h"

namespace vellura {

class ShapeQuery {
 public:
  // True when the volumes share a point (touching counts).
  static bool Overlap(const ColliderShape& a, const ColliderShape& b);
  // The distance along `ray` (direction of unit length) at which it enters the
  // volume, if that lies in [0, max_distance]. A ray that starts inside misses.
  static bool RayEntry(const ColliderShape& shape, const Ray& ray, float max_distance, float& distance);

 private:
  static bool SphereSphere(const ColliderShape& a, const ColliderShape& b);
  static bool SphereBox(const ColliderShape& sphere, const ColliderShape& box);
  static bool BoxBox(const ColliderShape& a, const ColliderShape& b);
  static bool RaySphere(const ColliderShape& s, const Ray& ray, float max_distance, float& distance);
  static bool RayBox(const ColliderShape& b, const Ray& ray, float max_distance, float& distance);
};

}  // namespace vellura
