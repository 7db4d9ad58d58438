/*
 * Recomputes the object's local place late in each frame from its own place and its parent's
 * height.
 */
#include "game/gameplay/DrawnHeight.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"

namespace vellura {

void DrawnHeight::Describe(TypeBuilder<DrawnHeight>& t) { t.Field("scale_", &DrawnHeight::scale_); }

Vector3 DrawnHeight::DrawnPlace(float parent_height) const {
  const Transform* parent = transform().parent();
  if (parent == nullptr) return own_;
  // The drop is taken in world space, so a tilted parent does not turn it sideways. At height 20
  // and scale 0.25 it is 15.
  const Vector3 lowered = parent->TransformPoint(own_) - Vector3(0.0f, parent_height * (1.0f - scale_), 0.0f);
  return parent->InverseTransformPoint(lowered);
}

void DrawnHeight::LateUpdate() {
  Transform& t = transform();
  const Transform* parent = t.parent();
  if (parent == nullptr) return;
  // Anything but this component that moved the object since gives its own place.
  if (!drawn_ || t.localPosition() != *drawn_) own_ = t.localPosition();
  // Remembered so that the next frame does not take this result for a new own place and sink the
  // object further.
  drawn_ = DrawnPlace(parent->position().y);
  t.SetLocalPosition(*drawn_);
}

}  // namespace vellura
