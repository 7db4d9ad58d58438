#include "engine/physics/BoxCollider.h"

#include "engine/physics/ColliderPose.h"

namespace vellura {

void BoxCollider::Describe(TypeBuilder<BoxCollider>& t) {
  DescribeCollider(t);
  t.Field("size_", &BoxCollider::size_);
}

void BoxCollider::ComputeShape(ColliderShape& out) const {
  const Transform& t = transform();
  if (ColliderPose::StandsAlone(t, center_)) {
    // The usual volume, centred on an object of its own: its axes go straight
    // into the shape, with no pose stored and read back in other widths.
    ColliderPose::TurnAxes(t.localRotation().ToGlm(), out.axis);
    out.PlaceBox(t.localPosition(), Magnitudes(t.localScale()) * Magnitudes(size_) * 0.5f);
    return;
  }
  const ColliderPose pose = ColliderPose::Of(t, center_);
  out.SetBox(pose.center, pose.axes, pose.stretch * Magnitudes(size_) * 0.5f);
}

}  // namespace vellura
