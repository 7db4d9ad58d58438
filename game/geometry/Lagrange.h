#pragma once
// A smooth curve through the points of a key-frame list, made of overlapping
// quadratic pieces whose middle weight k can be tuned (k = 4 is the plain
// quadratic Lagrange polynomial; smaller pulls away from the middle node,
// larger toward it).
#include "engine/math/Vector.h"
#include "game/geometry/KeyFrameList.h"

namespace vellura {

class Lagrange {
 public:
  // Through p1 at t = 0, p2 at t = 0.5 and p3 at t = 1, for any non-zero k.
  // k must be positive: k = 0 gives 0/0 at t = 0.5.
  static Vector3 Calc3(float t, float k, const Vector3& p1, const Vector3& p2, const Vector3& p3);
  // The piece between p1 (t = 0) and p2 (t = 1): the average of the curves
  // through p0, p1, p2 and through p1, p2, p3.
  static Vector3 Calc4(float t, float k, const Vector3& p0, const Vector3& p1, const Vector3& p2, const Vector3& p3);
  // A curve sampler for KeyFrameList::LerpKeyFrame with middle weight k. It
  // passes through every point; u is not clamped, so it extrapolates. A
  // two-point list has no neighbour to bend toward: it is sampled straight.
  static KeyFrameList::LerpFunc GetLerpFunc(float k);

 private:
  static Vector3 SampleCurve(float k, float t, const KeyFrameList::List& list, int idx);
};

}  // namespace vellura
