/*
 * Chooses between pacing by swap interval and sleeping; without a target rate it does no sleeping.
 */
#include "engine/platform/FramePacing.h"

#include <algorithm>

namespace vellura {

FramePacing FramePacing::For(bool vsync, int refresh_hz, int target_fps) {
  if (target_fps <= 0) return {vsync ? 1 : 0, false};
  if (!vsync || refresh_hz <= 0) return {vsync ? 1 : 0, true};
  // A 60 Hz display asked for 144 divides to 0, raised to 1 because 0 means no v-sync.
  return {std::max(1, refresh_hz / target_fps), false};
}

}  // namespace vellura
