#pragma once
// Moving values between ranges. Nothing is clamped.
namespace vellura {

class MathMapUtil {
 public:
  // Where value lies in min..max as 0..1; 0 for an empty range.
  static float Normalize(float value, float min, float max);
  // value from before_min..before_max to after_min..after_max; after_min for an
  // empty source range.
  static float Map(float value, float before_min, float before_max, float after_min, float after_max);
  // The inverse of Normalize: 0..1 back to raw_min..raw_max.
  static float Standardization(float normal_value, float raw_min, float raw_max);
};

}  // namespace vellura
