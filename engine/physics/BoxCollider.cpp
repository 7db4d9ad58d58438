#include "engine/physics/BoxCollider.h"

#include "engine/core/GameObject.h"
#include "engine/physics/ColliderPose.h"

namespace vellura {

void BoxCollider::Describe(TypeBuilder<BoxCollider>& t) {
  DescribeCollider(t);
  t.Field("size_", &BoxCollider::size_);
}

void BoxCollider::ComputeShape(ColliderShape& out) const {
  // The usual volume, centred on an object without a parent (ColliderPose::StandsAlone,
  // asked of the object itself): its axes go straight into the shape, with no pose
  // stored and read back in other widths.
  const GameObject& object = gameObject();
  if (center_ != vec::kZero || object.parent() != nullptr) return ComputeShapeUpTheChain(out);
  const Transform& t = object.transform();
  ColliderPose::TurnAxes(t.localRotation().ToGlm(), out.axis);
  out.PlaceBox(t.localPosition(), Magnitudes(t.localScale()) * Magnitudes(size_) * 0.5f);
}

void BoxCollider::ComputeShapeUpTheChain(ColliderShape& out) const {
  const ColliderPose pose = ColliderPose::Of(transform(), center_);
  out.SetBox(pose.center, pose.axes, pose.stretch * Magnitudes(size_) * 0.5f);
}

}  // namespace vellura
