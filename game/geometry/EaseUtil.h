#pragma once
// Penner's easing curves, one function each: t elapsed of `total`, moving from
// `begin` to `end`. t is not clamped, so values outside 0..total extrapolate;
// `total` must be positive. All arithmetic is in 32-bit floats.
namespace vellura::Easing {

class EaseUtil {
 public:
  static constexpr float kBackOvershoot = 1.70158f;

  static float EaseLinear(float t, float total, float begin, float end);
  static float EaseInSine(float t, float total, float begin, float end);
  static float EaseOutSine(float t, float total, float begin, float end);
  static float EaseInOutSine(float t, float total, float begin, float end);
  static float EaseInQuad(float t, float total, float begin, float end);
  static float EaseOutQuad(float t, float total, float begin, float end);
  static float EaseInOutQuad(float t, float total, float begin, float end);
  static float EaseInCubic(float t, float total, float begin, float end);
  static float EaseOutCubic(float t, float total, float begin, float end);
  static float EaseInOutCubic(float t, float total, float begin, float end);
  static float EaseInQuart(float t, float total, float begin, float end);
  static float EaseOutQuart(float t, float total, float begin, float end);
  static float EaseInOutQuart(float t, float total, float begin, float end);
  static float EaseInQuint(float t, float total, float begin, float end);
  static float EaseOutQuint(float t, float total, float begin, float end);
  static float EaseInOutQuint(float t, float total, float begin, float end);
  static float EaseInExpo(float t, float total, float begin, float end);
  static float EaseOutExpo(float t, float total, float begin, float end);
  static float EaseInOutExpo(float t, float total, float begin, float end);
  static float EaseInCirc(float t, float total, float begin, float end);
  static float EaseOutCirc(float t, float total, float begin, float end);
  static float EaseInOutCirc(float t, float total, float begin, float end);
  // a: amplitude, p: period; 0 in either picks the default (a = the change,
  // p = 0.3 total, or 0.45 total for the in-out form).
  static float EaseInElastic(float t, float total, float begin, float end, float a = 0.0f, float p = 0.0f);
  static float EaseOutElastic(float t, float total, float begin, float end, float a = 0.0f, float p = 0.0f);
  static float EaseInOutElastic(float t, float total, float begin, float end, float a = 0.0f, float p = 0.0f);
  // s: how far the curve overshoots.
  static float EaseInBack(float t, float total, float begin, float end, float s = kBackOvershoot);
  static float EaseOutBack(float t, float total, float begin, float end, float s = kBackOvershoot);
  static float EaseInOutBack(float t, float total, float begin, float end, float s = kBackOvershoot);
  static float EaseInBounce(float t, float total, float begin, float end);
  static float EaseOutBounce(float t, float total, float begin, float end);
  static float EaseInOutBounce(float t, float total, float begin, float end);
};

}  // namespace vellura::Easing
