/*
 * Turns points into elements of distance and position, then samples them. A lookup scans for the
 * segment holding t and hands t, the list and that index to an interchangeable sampler, which
 * makes t a fraction of the segment and blends its ends. Elements must stay in rising keyframe
 * order, as CreateFromPosList builds them, because the scan stops at the first larger keyframe.
 */
#include "game/geometry/KeyFrameList.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/core/Error.h"

namespace vellura {

KeyFrameList::List KeyFrameList::CreateFromPosList(const std::vector<Vector3>& pos_list) {
  if (pos_list.empty()) throw std::out_of_range("KeyFrameList::CreateFromPosList: the point list is empty");
  List list;
  list.reserve(pos_list.size());
  // Starting from the first point makes the first distance 0: points (0,0,0), (3,0,0), (3,4,0) get
  // keyframes 0, 3 and 7.
  Vector3 prev = pos_list[0];
  float sum = 0.0f;
  for (const Vector3& p : pos_list) {
    sum += vec::Distance(prev, p);
    list.push_back({sum, p});
    prev = p;
  }
  return list;
}

int KeyFrameList::FindIndex(float t, const List& list) {
  for (size_t i = 0; i < list.size(); ++i) {
    // With keyframes 0, 3 and 7, t = 5 stops at i = 2 and gives segment 1.
    if (list[i].keyframe > t) return static_cast<int>(i) - 1;
  }
  return static_cast<int>(list.size()) - 1;
}

Vector3 KeyFrameList::LerpKeyFrame(float t, const List& list, const LerpFunc& fnc) {
  if (!fnc) throw NullReferenceError("KeyFrameList::LerpKeyFrame: no lerp function");
  return fnc(t, list, FindIndex(t, list));
}

Vector3 KeyFrameList::DefaultLerpFunc(float t, const List& list, int idx) {
  RequireSampleable(list, idx);
  const size_t i = static_cast<size_t>(idx);
  // The last point starts no segment; returning here also keeps SegmentFraction's idx + 1 in
  // range.
  if (i + 1 >= list.size()) return list.back().pos;
  const float u = std::clamp(SegmentFraction(t, list, idx), 0.0f, 1.0f);
  return list[i].pos + (list[i + 1].pos - list[i].pos) * u;
}

float KeyFrameList::SegmentFraction(float t, const List& list, int idx) {
  const ELEM& a = list.at(static_cast<size_t>(idx));
  const ELEM& b = list.at(static_cast<size_t>(idx) + 1);
  const float length = b.keyframe - a.keyframe;
  return length == 0.0f ? 0.0f : (t - a.keyframe) / length;
}

void KeyFrameList::RequireSampleable(const List& list, int idx) {
  if (list.empty()) throw std::out_of_range("KeyFrameList: cannot sample an empty key-frame list");
  if (idx < 0) {
    throw std::out_of_range("KeyFrameList: segment index " + std::to_string(idx) +
                            " is before the first key frame (t below 0?)");
  }
}

}  // namespace vellura
