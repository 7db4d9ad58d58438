#include "game/gameplay/MovingHazard.h"

#include <cmath>

#include "engine/core/World.h"

namespace vellura {
namespace {

constexpr float kRadToDeg = 57.29578f;

}  // namespace

void MovingHazard::Place(const HazardInfo& info, InterfaceRef<PlayMode> game_mode) {
  info_ = info;
  game_mode_ = game_mode;
  elapsed_ = 0;
  extent_ = ShowPhase(Phase());
}

void MovingHazard::FixedUpdate() {
  if (!game_mode_ || !game_mode_->IsPlay()) return;
  elapsed_ += world().time().FixedStepTicks();
  extent_ = ShowPhase(Phase());
}

float MovingHazard::Phase() const {
  if (info_.cycle_ <= 0.0f) return 0.0f;
  const double cycles = (Elapsed() + info_.offset_) / info_.cycle_;
  return static_cast<float>(cycles - std::floor(cycles));
}

Quaternion MovingHazard::Heading() const {
  const Vector3 span = To() - From();
  return Quaternion::AngleAxis(std::atan2(-span.z, span.x) * kRadToDeg, vec::kUp);
}

}  // namespace vellura
