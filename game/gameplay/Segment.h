#pragma once
// Straight motion toward a target at a constant speed, timed from the segment's
// start: the position depends only on the time since the segment began.
#include <algorithm>
#include <cmath>

#include "engine/math/Vector.h"

namespace vellura::segment {

// How far along the segment the mover is, in [0, 1]. A segment of length 0 is
// already over; a speed of 0 never leaves the start.
inline float Fraction(float elapsed, float distance, float speed) {
  if (!(distance > 0.0f)) return 1.0f;
  const float f = elapsed / distance * speed;
  return std::isnan(f) ? 0.0f : std::clamp(f, 0.0f, 1.0f);
}

inline Vector3 Position(const Vector3& start, const Vector3& target, float fraction) {
  return start + (target - start) * fraction;
}

}  // namespace vellura::segment
