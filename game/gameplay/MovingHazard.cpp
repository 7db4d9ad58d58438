/*
 * Turns flight time into a phase that a derived kind displays; time advances only while the flight
 * check says so.
 */
#include "game/gameplay/MovingHazard.h"

#include <cmath>
#include <utility>

#include "engine/core/World.h"

namespace vellura {
namespace {

constexpr float kRadToDeg = 57.29578f;

}  // namespace

void MovingHazard::Place(const HazardInfo& info, FlightCheck in_flight) {
  info_ = info;
  in_flight_ = std::move(in_flight);
  elapsed_ = 0;
  extent_ = ShowPhase(Phase());
}

void MovingHazard::FixedUpdate() {
  if (!in_flight_ || !in_flight_()) return;
  elapsed_ += world().time().FixedStepTicks();
  extent_ = ShowPhase(Phase());
}

float MovingHazard::Phase() const {
  if (info_.cycle_ <= 0.0f) return 0.0f;
  // With a cycle of 4, an offset of 1 and 5 seconds elapsed, 1.5 cycles give phase 0.5.
  const double cycles = (Elapsed() + info_.offset_) / info_.cycle_;
  return static_cast<float>(cycles - std::floor(cycles));
}

Quaternion MovingHazard::Heading() const {
  const Vector3 span = To() - From();
  // z is negated because a positive turn about the vertical carries x toward -z.
  return Quaternion::AngleAxis(std::atan2(-span.z, span.x) * kRadToDeg, vec::kUp);
}

}  // namespace vellura
