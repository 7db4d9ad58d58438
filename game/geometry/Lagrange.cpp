/*
 * Supplies a curve sampler that plugs into KeyFrameList::LerpKeyFrame. SampleCurve turns the
 * distance into a segment fraction, then picks Calc4 where the segment has a neighbour on both
 * sides and one half of a single Calc3 piece at either end of the list.
 */
#include "game/geometry/Lagrange.h"

namespace vellura {

Vector3 Lagrange::Calc3(float t, float k, const Vector3& p1, const Vector3& p2, const Vector3& p3) {
  const float w1 = (1.0f - t) * (1.0f - 2.0f * t);
  const float w2 = k * t * (1.0f - t);
  const float w3 = t * (2.0f * t - 1.0f);
  // At k = 4 the weights already sum to 1; for another k the division restores that.
  return (p1 * w1 + p2 * w2 + p3 * w3) / (w1 + w2 + w3);
}

Vector3 Lagrange::Calc4(float t, float k, const Vector3& p0, const Vector3& p1, const Vector3& p2, const Vector3& p3) {
  // The segment p1..p2 is the second half of this curve and the first half of the next.
  const Vector3 a = Calc3(0.5f * t + 0.5f, k, p0, p1, p2);
  const Vector3 b = Calc3(0.5f * t, k, p1, p2, p3);
  return a + (b - a) * 0.5f;
}

KeyFrameList::LerpFunc Lagrange::GetLerpFunc(float k) {
  return [k](float t, const KeyFrameList::List& list, int idx) { return SampleCurve(k, t, list, idx); };
}

Vector3 Lagrange::SampleCurve(float k, float t, const KeyFrameList::List& list, int idx) {
  KeyFrameList::RequireSampleable(list, idx);
  const size_t n = list.size();
  const size_t i = static_cast<size_t>(idx);
  if (i + 1 >= n) return list.back().pos;
  if (n == 2) return KeyFrameList::DefaultLerpFunc(t, list, idx);
  const float u = KeyFrameList::SegmentFraction(t, list, idx);
  // At least three points remain here, so the last segment has i >= 1 and i - 1 is valid.
  if (i + 2 >= n) return Calc3(0.5f * u + 0.5f, k, list[i - 1].pos, list[i].pos, list[i + 1].pos);
  if (i == 0) return Calc3(0.5f * u, k, list[i].pos, list[i + 1].pos, list[i + 2].pos);
  return Calc4(u, k, list[i - 1].pos, list[i].pos, list[i + 1].pos, list[i + 2].pos);
}

}  // namespace vellura
