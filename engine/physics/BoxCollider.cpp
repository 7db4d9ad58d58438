#include "engine/physics/BoxCollider.h"

#include <cmath>

#include "engine/core/Transform.h"

namespace vellura {

void BoxCollider::Describe(TypeBuilder<BoxCollider>& t) {
  DescribeCollider(t);
  t.Field("size_", &BoxCollider::size_);
}

ColliderShape BoxCollider::WorldShape() const {
  const glm::mat4 m = transform().localToWorldMatrix();
  const Vector3 center(m * glm::vec4(center_, 1.0f));
  // Each matrix column is one of the box's own axes, stretched by the scale of
  // the object and of every ancestor along it.
  const Vector3 column[3] = {Vector3(m[0]), Vector3(m[1]), Vector3(m[2])};
  const Vector3 stretch{glm::length(column[0]), glm::length(column[1]), glm::length(column[2])};
  const Vector3 half = stretch * glm::abs(size_) * 0.5f;
  Vector3 axes[3];
  if (stretch[0] > 1e-12f && stretch[1] > 1e-12f) {
    // Made square again: a turned child of a parent scaled unevenly is skewed, and
    // its box is taken along its own directions.
    axes[0] = column[0] / stretch[0];
    axes[1] = vec::Normalized(column[1] - axes[0] * vec::Dot(column[1], axes[0]));
    axes[2] = vec::Cross(axes[0], axes[1]);
  }
  if (!(vec::Dot(axes[1], axes[1]) > 0.5f)) {
    // A flat or zero scale leaves too little of the matrix to read the turn from.
    const Quaternion q = transform().rotation();
    axes[0] = q * vec::kRight;
    axes[1] = q * vec::kUp;
    axes[2] = q * vec::kForward;
  }
  return ColliderShape::Box(center, axes, half);
}

}  // namespace vellura
