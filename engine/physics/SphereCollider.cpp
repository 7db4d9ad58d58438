/*
 * Turns the collider's local centre and radius into the world-space sphere used by physics.
 */
#include "engine/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/ColliderPose.h"

namespace vellura {

void SphereCollider::Describe(TypeBuilder<SphereCollider>& t) {
  DescribeCollider(t);
  t.Field("radius_", &SphereCollider::radius_);
}

void SphereCollider::ComputeShape(ColliderShape& out) const {
  const ColliderPose pose = ColliderPose::Of(transform(), center_);
  const Vector3& s = pose.stretch;
  // A negative radius_ counts as positive: -0.5 with stretch (1, 3, 2) gives 1.5.
  out.SetSphere(pose.center, std::abs(radius_) * std::max({s.x, s.y, s.z}));
}

}  // namespace vellura
