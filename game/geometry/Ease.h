#pragma once
// An easing curve chosen by type number, with t clamped to its duration; or a
// small record that remembers type, duration and range.
#include "game/geometry/EaseType.h"

namespace vellura::Easing {

class Ease {
 public:
  EaseType type;
  float total;
  float begin;
  float end;

  Ease(EaseType type, float total, float begin, float end);

  // t clamped to 0..total; Back overshoots by 1.70158, Elastic takes its default
  // amplitude and period. A type outside 0..30 gives 0.
  static float Eval(EaseType type, float t, float total, float begin, float end);
  // The same over a duration of 1.
  static float Eval(EaseType type, float t, float begin, float end);
  float Eval(float t) const;
};

}  // namespace vellura::Easing
