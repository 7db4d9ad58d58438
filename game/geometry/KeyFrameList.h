#pragma once
// A polyline parameterised by distance travelled: build the list once, then
// sample a position at any distance along it, on the straight segments or on a
// curve (Lagrange::GetLerpFunc). Nothing is cached between calls.
#include <functional>
#include <vector>

#include "engine/math/Vector.h"

namespace vellura {

class KeyFrameList {
 public:
  struct ELEM {
    float keyframe = 0.0f;  // distance from the first point, in world units
    Vector3 pos{0.0f, 0.0f, 0.0f};
  };
  using List = std::vector<ELEM>;
  // Position at distance `t`, given the segment `idx` that FindIndex chose.
  using LerpFunc = std::function<Vector3(float t, const List& list, int idx)>;

  // One element per point, keyframes accumulating the distances in order.
  // Throws std::out_of_range on an empty list.
  static List CreateFromPosList(const std::vector<Vector3>& pos_list);
  // The last index whose keyframe is <= t (the later one of equal keyframes,
  // so a zero-length segment is never chosen inside the path); -1 below the
  // first keyframe or for an empty list.
  static int FindIndex(float t, const List& list);
  // Throws NullReferenceError when `fnc` is empty.
  static Vector3 LerpKeyFrame(float t, const List& list, const LerpFunc& fnc);
  // Straight segments; u is clamped, so a segment that does not hold t gives
  // one of its end points. Throws std::out_of_range for an empty list or idx < 0.
  static Vector3 DefaultLerpFunc(float t, const List& list, int idx);

  // Shared by the samplers: the unclamped fraction of segment idx..idx+1 at t
  // (0 on a zero-length segment, whose ends coincide, instead of 0/0).
  static float SegmentFraction(float t, const List& list, int idx);
  // Throws std::out_of_range unless the list is non-empty and idx >= 0.
  static void RequireSampleable(const List& list, int idx);
};

}  // namespace vellura
