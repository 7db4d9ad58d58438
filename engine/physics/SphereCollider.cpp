#include "engine/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"

namespace vellura {

void SphereCollider::Describe(TypeBuilder<SphereCollider>& t) {
  DescribeCollider(t);
  t.Field("radius_", &SphereCollider::radius_);
}

ColliderShape SphereCollider::WorldShape() const {
  const glm::mat4 m = transform().localToWorldMatrix();
  const Vector3 center(m * glm::vec4(center_, 1.0f));
  const float scale =
      std::max({glm::length(Vector3(m[0])), glm::length(Vector3(m[1])), glm::length(Vector3(m[2]))});
  return ColliderShape::Sphere(center, std::abs(radius_) * scale);
}

}  // namespace vellura
