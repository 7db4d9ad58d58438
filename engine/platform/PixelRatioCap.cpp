/*
 * Lowers a pixel ratio cap from average frame times, judged one window at a time.
 */
#include "engine/platform/PixelRatioCap.h"

#include <algorithm>

namespace vellura {

double PixelRatioCap::AfterFrame(double seconds) {
  if (seconds <= 0.0 || seconds >= kStall) return cap_;
  total_ += seconds;
  if (++frames_ < kWindow) return cap_;
  // For example, 60 frames totalling 1.5 s average 0.025 s, above 1/45, so 2.0 becomes 1.75.
  if (total_ / frames_ > kLongFrame) cap_ = std::max(kMin, cap_ - kStep);
  total_ = 0.0;
  frames_ = 0;
  return cap_;
}

double PixelRatioCap::Apply(double device_ratio) const { return std::min(device_ratio, cap_); }

}  // namespace vellura
