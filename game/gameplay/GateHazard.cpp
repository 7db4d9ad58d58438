/*
 * Turns a phase of the cycle into the bar's reach, then poses, stretches and hides the arm to
 * match.
 */
#include "game/gameplay/GateHazard.h"

#include <algorithm>

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace vellura {
namespace {

// Below this reach the bar is inside the post: hidden, so nothing can touch it.
constexpr float kHiddenReach = 0.01f;

}  // namespace

void GateHazard::Describe(TypeBuilder<GateHazard>& t) {
  t.Field("shut_share_", &GateHazard::shut_share_).Field("move_share_", &GateHazard::move_share_);
}

// With shares 0.4 and 0.1, phase 0.45 gives 0.5 while drawing back, 0.7 gives 0, and 0.95 gives
// 0.5 while coming out.
float GateHazard::Reach(float phase) const {
  // The floor keeps the divisions below defined when the share is 0.
  const float move = std::max(move_share_, 1e-4f);
  const float opened = shut_share_ + move;
  if (phase < shut_share_) return 1.0f;
  if (phase < opened) return 1.0f - (phase - shut_share_) / move;
  if (phase < 1.0f - move) return 0.0f;
  return std::min(1.0f, (phase - (1.0f - move)) / move);
}

float GateHazard::ShowPhase(float phase) {
  transform().SetPositionAndRotation(From(), Heading());
  const float reach = Reach(phase);
  GameObject& arm = gameObject().Child("Arm");
  arm.SetActive(reach >= kHiddenReach);
  const Vector3 scale = arm.transform().localScale();
  // The lower bound keeps the x scale from reaching zero while the arm is hidden.
  arm.transform().SetLocalScale({std::max(reach, kHiddenReach) * vec::Distance(From(), To()), scale.y, scale.z});
  return reach;
}

}  // namespace vellura
