/*
 * Converts values linearly by way of a fraction of the source range.
 */
#include "game/geometry/MathMapUtil.h"

namespace vellura {

float MathMapUtil::Normalize(float value, float min, float max) {
  const float range = max - min;
  return range == 0.0f ? 0.0f : (value - min) / range;
}

float MathMapUtil::Map(float value, float before_min, float before_max, float after_min, float after_max) {
  // For example, 5 from 0..10 into 100..200 gives 100 * 0.5 + 100 = 150.
  return (after_max - after_min) * Normalize(value, before_min, before_max) + after_min;
}

float MathMapUtil::Standardization(float normal_value, float raw_min, float raw_max) {
  return (raw_max - raw_min) * normal_value + raw_min;
}

}  // namespace vellura
