#include "engine/core/Time.h"

#include <algorithm>

namespace vellura {

void Time::BeginFrame(Ticks delta) {
  // A long stall (a breakpoint, a hidden browser tab) must not make the game run
  // dozens of fixed steps to catch up: the clock moves at most as far as the
  // allowed steps reach. The cap is on the real frame, so a faster game is allowed
  // as many more steps as it runs faster, and no step due is lost to it.
  delta = std::clamp<Ticks>(delta, 0, fixed_step_ * max_fixed_steps_) * speed_;
  frame_delta_ = delta;
  frame_clock_ += delta;
  // The speed of this frame's start holds for all its steps, even when a press in
  // the frame changes it.
  max_steps_this_frame_ = max_fixed_steps_ * speed_;
  steps_this_frame_ = 0;
  ++frame_count_;
}

bool Time::BeginFixedStep() {
  if (steps_this_frame_ >= max_steps_this_frame_ || fixed_clock_ + fixed_step_ > frame_clock_) return false;
  fixed_clock_ += fixed_step_;
  ++steps_this_frame_;
  in_fixed_step_ = true;
  return true;
}

}  // namespace vellura
