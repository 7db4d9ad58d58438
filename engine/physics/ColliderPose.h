#pragma once
// Where a collider stands: its centre in world space, its object's three axes in
// world space (unit length, square to each other) and how far each axis is
// stretched by the scales of the object and its ancestors. Every contact pass
// needs this for every collider, so the usual case (no ancestor scaled unevenly)
// is found in one walk up the parent chain without building matrices. An object
// without a parent, its volume centred on it, is placed inline, where the shape
// is filled, so its pose never goes through memory.
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Transform.h"
#include "engine/math/Vector.h"

namespace vellura {

struct ColliderPose {
  Vector3 center{0.0f, 0.0f, 0.0f};
  Vector3 axes[3] = {{1.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f}, {0.0f, 0.0f, 1.0f}};
  Vector3 stretch{1.0f, 1.0f, 1.0f};

  static ColliderPose Of(const Transform& transform, const Vector3& local_center);
  // A volume centred on an object without a parent: its object's own values place it.
  static bool StandsAlone(const Transform& transform, const Vector3& local_center) {
    return local_center == vec::kZero && transform.parent() == nullptr;
  }
  // The world axes of a unit rotation, written where they are wanted.
  static void TurnAxes(const glm::quat& rotation, Vector3 (&axes)[3]);

 private:
  static ColliderPose UpTheChain(const Transform& transform, const Vector3& local_center);
  static ColliderPose FromMatrix(const Transform& transform, const Vector3& local_center);
  static ColliderPose FromTurn(const Vector3& center, const glm::quat& rotation, const Vector3& scale);
};

inline ColliderPose ColliderPose::Of(const Transform& transform, const Vector3& local_center) {
  if (!StandsAlone(transform, local_center)) return UpTheChain(transform, local_center);
  return FromTurn(transform.localPosition(), transform.localRotation().ToGlm(), transform.localScale());
}

// World axis `i` of a unit rotation is the column of its matrix, each component
// worked out on its own (as glm::mat3_cast does) so no matrix is stored and read back.
inline void ColliderPose::TurnAxes(const glm::quat& q, Vector3 (&axes)[3]) {
  const float x = q.x, y = q.y, z = q.z, w = q.w;
  axes[0] = {1.0f - 2.0f * (y * y + z * z), 2.0f * (x * y + w * z), 2.0f * (x * z - w * y)};
  axes[1] = {2.0f * (x * y - w * z), 1.0f - 2.0f * (x * x + z * z), 2.0f * (y * z + w * x)};
  axes[2] = {2.0f * (x * z + w * y), 2.0f * (y * z - w * x), 1.0f - 2.0f * (x * x + y * y)};
}

inline ColliderPose ColliderPose::FromTurn(const Vector3& center, const glm::quat& q, const Vector3& scale) {
  ColliderPose pose;
  pose.center = center;
  TurnAxes(q, pose.axes);
  pose.stretch = {std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)};
  return pose;
}

}  // namespace vellura
