#pragma once
// Where a collider stands: its centre in world space, its object's three axes in
// world space (unit length, square to each other) and how far each axis is
// stretched by the scales of the object and its ancestors. Every contact pass
// needs this for every collider, so the usual case (no ancestor scaled unevenly)
// is found in one walk up the parent chain without building matrices.
#include "engine/math/Vector.h"

namespace vellura {

class Transform;

struct ColliderPose {
  Vector3 center{0.0f, 0.0f, 0.0f};
  Vector3 axes[3] = {{1.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f}, {0.0f, 0.0f, 1.0f}};
  Vector3 stretch{1.0f, 1.0f, 1.0f};

  static ColliderPose Of(const Transform& transform, const Vector3& local_center);

 private:
  static ColliderPose FromMatrix(const Transform& transform, const Vector3& local_center);
};

}  // namespace vellura
