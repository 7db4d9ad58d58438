#include "engine/physics/BoxCollider.h"

#include "engine/physics/ColliderPose.h"

namespace vellura {

void BoxCollider::Describe(TypeBuilder<BoxCollider>& t) {
  DescribeCollider(t);
  t.Field("size_", &BoxCollider::size_);
}

void BoxCollider::ComputeShape(ColliderShape& out) const {
  const ColliderPose pose = ColliderPose::Of(transform(), center_);
  out.SetBox(pose.center, pose.axes, pose.stretch * Magnitudes(size_) * 0.5f);
}

}  // namespace vellura
