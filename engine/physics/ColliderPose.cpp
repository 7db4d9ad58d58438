#include "engine/physics/ColliderPose.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"

namespace vellura {
namespace {

bool Uniform(const Vector3& s) { return s.x == s.y && s.y == s.z; }

}  // namespace

ColliderPose ColliderPose::UpTheChain(const Transform& transform, const Vector3& local_center) {
  // Each level places the centre exactly as its matrix would. While every
  // ancestor scales evenly, the object's axes only turn, and each is stretched
  // by the product of the scales. glm's operators are used as they inline.
  glm::quat rotation = transform.localRotation().ToGlm();
  Vector3 scale = transform.localScale();
  Vector3 center = transform.localPosition();
  if (local_center != vec::kZero) center += rotation * (scale * local_center);
  for (const Transform* t = transform.parent(); t != nullptr; t = t->parent()) {
    if (!Uniform(t->localScale())) return FromMatrix(transform, local_center);
    const glm::quat turn = t->localRotation().ToGlm();
    center = t->localPosition() + turn * (t->localScale() * center);
    rotation = turn * rotation;
    scale *= t->localScale();
  }
  return FromTurn(center, rotation, scale);
}

// An ancestor scaled unevenly skews a turned child: the matrix columns are the
// stretched axes, made square again along the object's own directions.
ColliderPose ColliderPose::FromMatrix(const Transform& transform, const Vector3& local_center) {
  const glm::mat4 m = transform.localToWorldMatrix();
  ColliderPose pose;
  pose.center = Vector3(m * glm::vec4(local_center, 1.0f));
  const Vector3 column[3] = {Vector3(m[0]), Vector3(m[1]), Vector3(m[2])};
  pose.stretch = {glm::length(column[0]), glm::length(column[1]), glm::length(column[2])};
  if (pose.stretch[0] > 1e-12f && pose.stretch[1] > 1e-12f) {
    pose.axes[0] = column[0] / pose.stretch[0];
    pose.axes[1] = vec::Normalized(column[1] - pose.axes[0] * vec::Dot(column[1], pose.axes[0]));
    pose.axes[2] = vec::Cross(pose.axes[0], pose.axes[1]);
  }
  if (!(vec::Dot(pose.axes[1], pose.axes[1]) > 0.5f)) {
    // A flat or zero scale leaves too little of the matrix to read the turn from.
    const Quaternion q = transform.rotation();
    pose.axes[0] = q * vec::kRight;
    pose.axes[1] = q * vec::kUp;
    pose.axes[2] = q * vec::kForward;
  }
  return pose;
}

}  // namespace vellura
