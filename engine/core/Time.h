#pragma once
// The two game clocks. Clocks count whole ticks so that adding frames never
// drifts: 1/60 s, 1/120 s, 1/144 s and the 0.02 s fixed step are all whole numbers
// of ticks, and a routine due at t runs in the first frame whose clock reached t.
#include <cmath>
#include <cstdint>

namespace vellura {

using Ticks = int64_t;
inline constexpr Ticks kTicksPerSecond = 720000;

inline Ticks SecondsToTicks(double seconds) { return static_cast<Ticks>(std::llround(seconds * kTicksPerSecond)); }
inline double TicksToSeconds(Ticks ticks) { return static_cast<double>(ticks) / kTicksPerSecond; }

class Time {
 public:
  // Game time in seconds: the fixed clock inside a fixed step, the frame clock elsewhere.
  double Now() const { return TicksToSeconds(NowTicks()); }
  Ticks NowTicks() const { return in_fixed_step_ ? fixed_clock_ : frame_clock_; }
  // Length of the current frame, or the fixed step inside a fixed step.
  double DeltaTime() const { return TicksToSeconds(in_fixed_step_ ? fixed_step_ : frame_delta_); }
  double FixedDeltaTime() const { return TicksToSeconds(fixed_step_); }
  Ticks FixedStepTicks() const { return fixed_step_; }
  Ticks FrameClock() const { return frame_clock_; }
  Ticks FixedClock() const { return fixed_clock_; }
  bool InFixedStep() const { return in_fixed_step_; }
  int64_t FrameCount() const { return frame_count_; }
  // How far the frame clock is past the last fixed step, in [0, 1): for drawing
  // what the fixed step moves smoothly at any refresh rate.
  float FixedStepFraction() const {
    return static_cast<float>(frame_clock_ - fixed_clock_) / static_cast<float>(fixed_step_);
  }

  // Fast-forward: game time runs `speed` times as fast as the frames it is given
  // (1 is real time). The fixed step keeps its length and simply runs more often,
  // so the game plays the same at any speed.
  void SetSpeed(int speed) { speed_ = speed > 0 ? speed : 1; }
  int Speed() const { return speed_; }

  void SetFixedStep(double seconds) { fixed_step_ = SecondsToTicks(seconds) > 0 ? SecondsToTicks(seconds) : 1; }
  void SetMaxFixedStepsPerFrame(int n) { max_fixed_steps_ = n > 0 ? n : 1; }

  // Frame loop only.
  void BeginFrame(Ticks delta);
  bool BeginFixedStep();  // false when no further step is due this frame
  void EndFixedStep() { in_fixed_step_ = false; }

 private:
  Ticks frame_clock_ = 0;
  Ticks frame_delta_ = 0;
  Ticks fixed_clock_ = 0;
  Ticks fixed_step_ = SecondsToTicks(0.02);
  int max_fixed_steps_ = 8;  // per frame at speed 1; `speed_` times as many when faster
  int speed_ = 1;
  int max_steps_this_frame_ = 8;
  int steps_this_frame_ = 0;
  int64_t frame_count_ = 0;
  bool in_fixed_step_ = false;
};

}  // namespace vellura
