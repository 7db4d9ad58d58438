/*
 * Picks an easing curve by its type number from a table of function pointers and evaluates it with
 * the time held inside the duration. The static five-argument Eval does the work, and the other
 * two overloads only supply its missing arguments. The table order must match the numbering of
 * EaseType, because the enum value is used directly as the index.
 */
#include "game/geometry/Ease.h"

#include <array>
#include <cstddef>

#include "game/geometry/EaseUtil.h"

namespace vellura::Easing {
namespace {

using Curve = float (*)(float t, float total, float begin, float end);

// Indexed by type number; Back and Elastic with their default shape.
constexpr std::array<Curve, kEaseTypeCount> kCurves{
    EaseUtil::EaseLinear,
    EaseUtil::EaseInSine,
    EaseUtil::EaseOutSine,
    EaseUtil::EaseInOutSine,
    EaseUtil::EaseInQuad,
    EaseUtil::EaseOutQuad,
    EaseUtil::EaseInOutQuad,
    EaseUtil::EaseInCubic,
    EaseUtil::EaseOutCubic,
    EaseUtil::EaseInOutCubic,
    EaseUtil::EaseInQuart,
    EaseUtil::EaseOutQuart,
    EaseUtil::EaseInOutQuart,
    EaseUtil::EaseInQuint,
    EaseUtil::EaseOutQuint,
    EaseUtil::EaseInOutQuint,
    EaseUtil::EaseInExpo,
    EaseUtil::EaseOutExpo,
    EaseUtil::EaseInOutExpo,
    EaseUtil::EaseInCirc,
    EaseUtil::EaseOutCirc,
    EaseUtil::EaseInOutCirc,
    [](float t, float total, float begin, float end) { return EaseUtil::EaseInElastic(t, total, begin, end); },
    [](float t, float total, float begin, float end) { return EaseUtil::EaseOutElastic(t, total, begin, end); },
    [](float t, float total, float begin, float end) { return EaseUtil::EaseInOutElastic(t, total, begin, end); },
    [](float t, float total, float begin, float end) { return EaseUtil::EaseInBack(t, total, begin, end); },
    [](float t, float total, float begin, float end) { return EaseUtil::EaseOutBack(t, total, begin, end); },
    [](float t, float total, float begin, float end) { return EaseUtil::EaseInOutBack(t, total, begin, end); },
    EaseUtil::EaseInBounce,
    EaseUtil::EaseOutBounce,
    EaseUtil::EaseInOutBounce,
};

}  // namespace

// Inside the parentheses each name means the parameter, outside them the member.
Ease::Ease(EaseType type, float total, float begin, float end) : type(type), total(total), begin(begin), end(end) {}

float Ease::Eval(EaseType type, float t, float total, float begin, float end) {
  const int index = static_cast<int>(type);
  // An enum can hold a number that has no curve, so the range is checked before the table is
  // indexed. The result is then a plain 0, not begin.
  if (index < 0 || index >= kEaseTypeCount) return 0.0f;
  if (t < 0.0f) t = 0.0f;
  // Late times stay on the end value: with a total of 2, a t of 2.3 is evaluated as 2. The total
  // must be positive, since the curves divide by it.
  if (t > total) t = total;
  return kCurves[static_cast<size_t>(index)](t, total, begin, end);
}

// With four arguments the third is begin, not the duration: a linear curve with t 0.25 from 10 to
// 20 gives 12.5.
float Ease::Eval(EaseType type, float t, float begin, float end) { return Eval(type, t, 1.0f, begin, end); }

float Ease::Eval(float t) const { return Eval(type, t, total, begin, end); }

}  // namespace vellura::Easing
