#include "engine/platform/RefreshPacer.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/FramePacing.h"

namespace vellura {

int RefreshPacer::AfterCall(double seconds, int target_fps) {
  if (seconds > 0.0) per_refresh_.push_back(seconds / interval_);
  if (static_cast<int>(per_refresh_.size()) >= kWindow) {
    // The median, so a stall or a hidden tab does not count.
    const auto middle = per_refresh_.begin() + static_cast<std::ptrdiff_t>(per_refresh_.size() / 2);
    std::nth_element(per_refresh_.begin(), middle, per_refresh_.end());
    refresh_hz_ = static_cast<int>(std::lround(1.0 / *middle));
    per_refresh_.clear();
  }
  const int interval = FramePacing::For(/*vsync=*/true, refresh_hz_, target_fps).swapInterval;
  if (interval != interval_) {
    interval_ = interval;
    per_refresh_.clear();  // the call that spans the change is neither the old interval nor the new
  }
  return interval_;
}

}  // namespace vellura
