/*
 * Computes the easing curves as pure functions with no shared state. Each one turns the time into
 * a fraction of the total, shapes it, then scales by the change c = end - begin and adds begin.
 * The out forms are the in forms mirrored in time and value, and the in-out forms join a half-size
 * copy of each at the midpoint. Elastic curves share the wave helpers, and the bounce curves are
 * all built on EaseOutBounce.
 */
#include "game/geometry/EaseUtil.h"

#include <cmath>

namespace vellura::Easing {
namespace {

constexpr float kPi = 3.1415927f;
constexpr float kHalfPi = 1.5707964f;
constexpr float kTwoPi = 2.0f * kPi;

// u of the in-out forms: 0..1 over the first half, 1..2 over the second.
float HalfFraction(float t, float total) { return t / (total * 0.5f); }

float Pow2(float x) { return x * x; }
float Pow3(float x) { return x * x * x; }
float Pow4(float x) { return Pow2(x) * Pow2(x); }
float Pow5(float x) { return Pow4(x) * x; }

// Amplitude and phase of an elastic wave: a 0, or one smaller than the change,
// gives the wave the size of the change and a quarter-period phase.
struct ElasticWave {
  float a;
  float s;
};

// The test also sends a change of 0 with no amplitude down the first path, avoiding 0 / 0. There
// the amplitude keeps the sign of c, so a falling curve swings the right way. Otherwise c / a lies
// within -1 to 1, as asin needs: c = 10 and a = 20 give a phase of p / 12.
ElasticWave Wave(float c, float a, float p) {
  if (a == 0.0f || a < std::fabs(c)) return {c, p / 4.0f};
  return {a, p / kTwoPi * std::asin(c / a)};
}

// y is a fraction of the duration, while s and p are in the units of total, hence the
// multiplication.
float Oscillation(float y, float total, float s, float p) { return std::sin((y * total - s) * kTwoPi / p); }

}  // namespace

float EaseUtil::EaseLinear(float t, float total, float begin, float end) { return (end - begin) * t / total + begin; }

float EaseUtil::EaseInSine(float t, float total, float begin, float end) {
  const float c = end - begin;
  return c - c * std::cos(t / total * kHalfPi) + begin;
}

float EaseUtil::EaseOutSine(float t, float total, float begin, float end) {
  return (end - begin) * std::sin(t / total * kHalfPi) + begin;
}

// The cosine falls from 1 to -1 over the duration, so the factor runs from 0 to 1 and is one half
// at the midpoint.
float EaseUtil::EaseInOutSine(float t, float total, float begin, float end) {
  return -(end - begin) / 2.0f * (std::cos(kPi * t / total) - 1.0f) + begin;
}

float EaseUtil::EaseInQuad(float t, float total, float begin, float end) {
  return (end - begin) * Pow2(t / total) + begin;
}

float EaseUtil::EaseOutQuad(float t, float total, float begin, float end) {
  const float x = t / total;
  // At half time this is -0.5 * (0.5 - 2) = 0.75 of the change.
  return -(end - begin) * x * (x - 2.0f) + begin;
}

float EaseUtil::EaseInOutQuad(float t, float total, float begin, float end) {
  const float c = end - begin;
  const float u = HalfFraction(t, total);
  if (u < 1.0f) return c / 2.0f * Pow2(u) + begin;
  // Both branches give half the change at u = 1, so the curve has no jump. At u = 1.5 this one
  // gives 0.875 of it.
  return -c / 2.0f * ((u - 1.0f) * (u - 3.0f) - 1.0f) + begin;
}

float EaseUtil::EaseInCubic(float t, float total, float begin, float end) {
  return (end - begin) * Pow3(t / total) + begin;
}

float EaseUtil::EaseOutCubic(float t, float total, float begin, float end) {
  // The shifted fraction runs from -1 to 0 and its cube keeps the sign, so adding 1 gives 0 to 1:
  // half time yields 0.875.
  return (end - begin) * (Pow3(t / total - 1.0f) + 1.0f) + begin;
}

float EaseUtil::EaseInOutCubic(float t, float total, float begin, float end) {
  const float c = end - begin;
  const float u = HalfFraction(t, total);
  if (u < 1.0f) return c / 2.0f * Pow3(u) + begin;
  return c / 2.0f * (Pow3(u - 2.0f) + 2.0f) + begin;
}

float EaseUtil::EaseInQuart(float t, float total, float begin, float end) {
  return (end - begin) * Pow4(t / total) + begin;
}

float EaseUtil::EaseOutQuart(float t, float total, float begin, float end) {
  // An even power loses the sign of the shifted fraction, so the form is negated, unlike the cubic
  // and quintic ones: half time gives 1 - 0.0625 = 0.9375.
  return -(end - begin) * (Pow4(t / total - 1.0f) - 1.0f) + begin;
}

float EaseUtil::EaseInOutQuart(float t, float total, float begin, float end) {
  const float c = end - begin;
  const float u = HalfFraction(t, total);
  if (u < 1.0f) return c / 2.0f * Pow4(u) + begin;
  return -c / 2.0f * (Pow4(u - 2.0f) - 2.0f) + begin;
}

float EaseUtil::EaseInQuint(float t, float total, float begin, float end) {
  return (end - begin) * Pow5(t / total) + begin;
}

float EaseUtil::EaseOutQuint(float t, float total, float begin, float end) {
  return (end - begin) * (Pow5(t / total - 1.0f) + 1.0f) + begin;
}

float EaseUtil::EaseInOutQuint(float t, float total, float begin, float end) {
  const float c = end - begin;
  const float u = HalfFraction(t, total);
  if (u < 1.0f) return c / 2.0f * Pow5(u) + begin;
  return c / 2.0f * (Pow5(u - 2.0f) + 2.0f) + begin;
}

float EaseUtil::EaseInExpo(float t, float total, float begin, float end) {
  // At t = 0 the power is still 2^-10, about 0.001 of the change, so the exact start needs its own
  // case.
  if (t <= 0.0f) return begin;
  return (end - begin) * std::exp2(10.0f * (t / total - 1.0f)) + begin;
}

float EaseUtil::EaseOutExpo(float t, float total, float begin, float end) {
  // Likewise the formula stops about 0.001 of the change short of the end.
  if (t >= total) return end;
  return (end - begin) * (1.0f - std::exp2(-10.0f * t / total)) + begin;
}

float EaseUtil::EaseInOutExpo(float t, float total, float begin, float end) {
  if (t <= 0.0f) return begin;
  if (t >= total) return end;
  const float c = end - begin;
  const float u = HalfFraction(t, total);
  if (u < 1.0f) return c / 2.0f * std::exp2(10.0f * (u - 1.0f)) + begin;
  return c / 2.0f * (2.0f - std::exp2(-10.0f * (u - 1.0f))) + begin;
}

float EaseUtil::EaseInCirc(float t, float total, float begin, float end) {
  // The root needs t / total within -1 to 1, and beyond that the result is NaN. At 0.6 it gives 1
  // - 0.8 = 0.2 of the change.
  return -(end - begin) * (std::sqrt(1.0f - Pow2(t / total)) - 1.0f) + begin;
}

float EaseUtil::EaseOutCirc(float t, float total, float begin, float end) {
  return (end - begin) * std::sqrt(1.0f - Pow2(t / total - 1.0f)) + begin;
}

float EaseUtil::EaseInOutCirc(float t, float total, float begin, float end) {
  const float c = end - begin;
  const float u = HalfFraction(t, total);
  if (u < 1.0f) return -c / 2.0f * (std::sqrt(1.0f - Pow2(u)) - 1.0f) + begin;
  // u - 2 runs from -1 to 0 here, which keeps the root real and meets the first half at its
  // midpoint.
  return c / 2.0f * (std::sqrt(1.0f - Pow2(u - 2.0f)) + 1.0f) + begin;
}

// A swing that grows by a factor of 2^10 up to the end. The start and end are returned directly,
// because the wave has not fully died out at t = 0.
float EaseUtil::EaseInElastic(float t, float total, float begin, float end, float a, float p) {
  const float c = end - begin;
  if (t == 0.0f) return begin;
  const float x = t / total;
  if (x == 1.0f) return c + begin;
  // The default period must be set before Wave is called, which derives the phase from it.
  if (p == 0.0f) p = total * 0.3f;
  const ElasticWave w = Wave(c, a, p);
  const float y = x - 1.0f;
  return begin - w.a * std::exp2(10.0f * y) * Oscillation(y, total, w.s, p);
}

float EaseUtil::EaseOutElastic(float t, float total, float begin, float end, float a, float p) {
  const float c = end - begin;
  if (t == 0.0f) return begin;
  const float x = t / total;
  if (x == 1.0f) return c + begin;
  if (p == 0.0f) p = total * 0.3f;
  const ElasticWave w = Wave(c, a, p);
  // With the default phase the sine is -1 at x = 0, so the wave cancels c and the curve starts
  // from begin. After that the swing around the end value shrinks.
  return w.a * std::exp2(-10.0f * x) * Oscillation(x, total, w.s, p) + c + begin;
}

float EaseUtil::EaseInOutElastic(float t, float total, float begin, float end, float a, float p) {
  const float c = end - begin;
  if (t == 0.0f) return begin;
  const float u = HalfFraction(t, total);
  if (u == 2.0f) return c + begin;
  if (p == 0.0f) p = total * (0.3f * 1.5f);
  const ElasticWave w = Wave(c, a, p);
  // y is 0 at the midpoint, where the swing is largest. With the default wave both branches give
  // half the change there.
  const float y = u - 1.0f;
  if (u < 1.0f) return begin - 0.5f * w.a * std::exp2(10.0f * y) * Oscillation(y, total, w.s, p);
  return 0.5f * w.a * std::exp2(-10.0f * y) * Oscillation(y, total, w.s, p) + c + begin;
}

float EaseUtil::EaseInBack(float t, float total, float begin, float end, float s) {
  const float x = t / total;
  // The factor is negative while x is below s / (s + 1), about 0.63 for the default, so the curve
  // first backs away from begin: at x = 0.5 it is near -0.088 of the change.
  return (end - begin) * Pow2(x) * ((s + 1.0f) * x - s) + begin;
}

float EaseUtil::EaseOutBack(float t, float total, float begin, float end, float s) {
  const float y = t / total - 1.0f;
  // The mirrored form passes the end before settling: half time gives about 1.088 of the change.
  return (end - begin) * (Pow2(y) * ((s + 1.0f) * y + s) + 1.0f) + begin;
}

float EaseUtil::EaseInOutBack(float t, float total, float begin, float end, float s) {
  const float c = end - begin;
  // The overshoot is enlarged for the half-size pieces: 1.70158 becomes about 2.595. Both pieces
  // equal half the change at u = 1 whatever s is.
  const float s2 = s * 1.525f;
  const float u = HalfFraction(t, total);
  if (u < 1.0f) return c / 2.0f * (Pow2(u) * ((s2 + 1.0f) * u - s2)) + begin;
  const float y = u - 2.0f;
  return c / 2.0f * (Pow2(y) * ((s2 + 1.0f) * y + s2) + 2.0f) + begin;
}

float EaseUtil::EaseInBounce(float t, float total, float begin, float end) {
  const float c = end - begin;
  // Runs the out curve backwards in time and subtracts it from the change. Passing 0 and c keeps
  // begin from being added twice.
  return c - EaseOutBounce(total - t, total, 0.0f, c) + begin;
}

float EaseUtil::EaseOutBounce(float t, float total, float begin, float end) {
  // This is 2.75 squared, so the first arc reaches exactly 1 at x = 1 / 2.75. Each later arc dips
  // to its added constant and returns to 1: the second one bottoms at 0.75 and climbs by 0.5
  // squared. Changing one number alone makes the curve jump between arcs.
  constexpr float kArc = 7.5625f;
  const float c = end - begin;
  const float x = t / total;
  if (x < 1.0f / 2.75f) return c * (kArc * Pow2(x)) + begin;
  if (x < 2.0f / 2.75f) return c * (kArc * Pow2(x - 1.5f / 2.75f) + 0.75f) + begin;
  if (x < 2.5f / 2.75f) return c * (kArc * Pow2(x - 2.25f / 2.75f) + 0.9375f) + begin;
  return c * (kArc * Pow2(x - 2.625f / 2.75f) + 0.984375f) + begin;
}

float EaseUtil::EaseInOutBounce(float t, float total, float begin, float end) {
  const float c = end - begin;
  // Each half plays a whole bounce at double speed and half height: t = 0.25 of 1 takes the out
  // curve at 0.5, which is 0.765625, and gives about 0.117 of the change.
  if (t < total / 2.0f) return (c - EaseOutBounce(total - 2.0f * t, total, 0.0f, c)) * 0.5f + begin;
  return EaseOutBounce(2.0f * t - total, total, 0.0f, c) * 0.5f + c * 0.5f + begin;
}

}  // namespace vellura::Easing
