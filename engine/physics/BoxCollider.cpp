#include "engine/physics/BoxCollider.h"

#include <cmath>

#include "engine/core/Transform.h"

namespace vellura {

void BoxCollider::Describe(TypeBuilder<BoxCollider>& t) {
  DescribeCollider(t);
  t.Field("size_", &BoxCollider::size_);
}

ColliderShape BoxCollider::WorldShape() const {
  const Transform& tf = transform();
  const glm::mat4 m = tf.localToWorldMatrix();
  const Vector3 center(m * glm::vec4(center_, 1.0f));
  const Quaternion rotation = tf.rotation();
  const Vector3 axes[3] = {rotation * vec::kRight, rotation * vec::kUp, rotation * vec::kForward};
  // The matrix columns carry the scale of every ancestor along this box's own axes.
  Vector3 half;
  for (int i = 0; i < 3; ++i) half[i] = glm::length(Vector3(m[i])) * std::abs(size_[i]) * 0.5f;
  return ColliderShape::Box(center, axes, half);
}

}  // namespace vellura
