/*
 * Works out in-between poses for objects that the fixed step moves. Notice starts following a
 * mover, AfterFixedStep records the change a step made, and OnEndOfFrame records later moves and
 * drops entries whose object is gone. BlendedLocalMatrix only reads those records. Both kinds of
 * sampling update `last`, which keeps a fixed step's own change apart from movement made between
 * steps.
 */
#include "engine/render/MotionBlend.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace vellura {

bool MotionBlend::MovesInFixedStep(const GameObject& object) {
  for (const auto& c : object.components())
    if (c->enabled() && c->type().Has(kHandlerFixedUpdate)) return true;
  return false;
}

MotionBlend::Pose MotionBlend::PoseOf(const GameObject& object) {
  return {object.transform().localPosition(), object.transform().localRotation()};
}

uint64_t MotionBlend::Key(const GameObject& object) {
  const ObjectId id = object.id();  // a lookup in the handle table: once
  return (static_cast<uint64_t>(id.index) << 32) | id.generation;
}

float MotionBlend::Fraction() const { return std::clamp(world().time().FixedStepFraction(), 0.0f, 1.0f); }

void MotionBlend::Notice(GameObject& mover) {
  const auto known = std::find(movers_.begin(), movers_.end(), Ref<GameObject>(&mover));
  if (known != movers_.end()) return;
  movers_.emplace_back(&mover);
  // Its pose as it stands now is where the next fixed step starts from.
  SampleMoverAndChildren(mover, Sample::kFrameEnd);
}

void MotionBlend::SampleMoverAndChildren(GameObject& mover, Sample kind) {
  SampleOne(mover, kind);
  for (int i = 0; i < mover.childCount(); ++i) {
    GameObject& child = mover.GetChild(i);
    if (!child.destroyed()) SampleOne(child, kind);
  }
}

void MotionBlend::SampleOne(GameObject& object, Sample kind) {
  const Pose now = PoseOf(object);
  auto [it, added] = poses_.try_emplace(Key(object));
  Followed& f = it->second;
  // On first meeting no change is known yet, so `moving` stays false until a later step.
  if (added) {
    f.object = &object;
    f.last = f.from = f.to = now;
    return;
  }
  if (kind == Sample::kStep) {
    // Starts from the latest sample, not the old `to`, so a move made between steps stays out of
    // the blend.
    f.from = f.last;
    f.to = now;
    f.step = steps_;
    const bool placed = vec::Distance(f.from.position, f.to.position) > kJump ||
                        Quaternion::Angle(f.from.rotation, f.to.rotation) > kJumpDegrees;
    f.moving = !(f.from == f.to) && !placed;
  } else if (!(now == f.to)) {
    f.moving = false;  // something besides the fixed step moved it: draw it where it is
  }
  f.last = now;
}

void MotionBlend::AfterFixedStep() {
  ++steps_;
  for (const Ref<GameObject>& m : movers_) {
    GameObject* mover = m.get();
    if (mover != nullptr && mover->activeInHierarchy()) SampleMoverAndChildren(*mover, Sample::kStep);
  }
}

void MotionBlend::OnEndOfFrame() {
  // Dead movers must go before the sampling loop below, which dereferences each Ref without a
  // check.
  std::erase_if(movers_, [](const Ref<GameObject>& m) { return !m || !MovesInFixedStep(*m); });
  std::erase_if(poses_, [](const auto& entry) { return !entry.second.object; });
  for (const Ref<GameObject>& m : movers_) SampleMoverAndChildren(*m, Sample::kFrameEnd);
}

bool MotionBlend::BlendedLocalMatrix(const GameObject& object, glm::mat4& out) const {
  const auto it = poses_.find(Key(object));
  if (it == poses_.end()) return false;
  const Followed& f = it->second;
  // An older step number means the latest step did not sample this object, for instance because
  // its mover was inactive.
  if (!f.moving || f.step != steps_) return false;
  // With from x = 1, to x = 2, a current x of 2 and t = 0.25, the drawn x is 2 - 1 * 0.75 = 1.25.
  const float t = Fraction();
  const Transform& tr = object.transform();
  // Back along the last step's change by the part of the step the frame has not reached.
  const Vector3 position = tr.localPosition() - (f.to.position - f.from.position) * (1.0f - t);
  // Takes `to` out of the current rotation and puts the blended one in its place, so a turn made
  // since the step is kept.
  const Quaternion rotation =
      Quaternion::SlerpUnclamped(f.from.rotation, f.to.rotation, t) * f.to.rotation.Inverse() * tr.localRotation();
  out = glm::translate(glm::mat4(1.0f), position);
  out *= glm::mat4_cast(rotation.Normalized().ToGlm());
  out = glm::scale(out, tr.localScale());
  return true;
}

}  // namespace vellura
