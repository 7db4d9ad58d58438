#pragma once
// A hazard that runs a cycle of its own. It stands at its start pose (its cycle
// at `offset_`) until the flight begins, then runs the cycle in game time, one
// fixed step at a time, so every attempt, a replay and a fast-forwarded flight
// find it in the same place at the same moment. It holds still once the flight
// is over (the first failure, or every helicopter hovering or wrecked), which a
// fixed step decides too. The stage builder makes a new copy for every attempt.
//
// Each kind shows a point of its cycle in its own way (ShowPhase). Its template
// carries Hazard as well, so a helicopter touching it has hit a hazard.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Time.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "game/gameplay/HazardInfo.h"

namespace vellura {

class MovingHazard : public Component {
 public:
  // Asked at each fixed step whether the flight is on.
  using FlightCheck = std::function<bool()>;

  // From the stage's record: shown at once at its start pose.
  void Place(const HazardInfo& info, FlightCheck in_flight);
  void FixedUpdate() override;

  // Seconds of flight it has moved for.
  double Elapsed() const { return TicksToSeconds(elapsed_); }
  // Where in its cycle it stands: 0 at the start of the cycle, up to 1.
  float Phase() const;
  // How far along its motion it stands, 0 to 1 (a patrol: from `pos_` toward
  // `to_`; a gate: how far its bar is out), for state dumps.
  float Extent() const { return extent_; }
  const HazardInfo& Info() const { return info_; }

 protected:
  // Puts the hazard where `phase` of its cycle has it; returns its extent.
  virtual float ShowPhase(float phase) = 0;
  // `pos_` and `to_` on the ground.
  Vector3 From() const { return {info_.pos_.x, 0.0f, info_.pos_.z}; }
  Vector3 To() const { return {info_.to_.x, 0.0f, info_.to_.z}; }
  // The turn about the vertical that points local x from From() to To().
  Quaternion Heading() const;

 private:
  HazardInfo info_;
  FlightCheck in_flight_;
  Ticks elapsed_ = 0;
  float extent_ = 0.0f;
};

}  // namespace vellura
