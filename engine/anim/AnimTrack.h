#pragma once
// One animated property of one object below the animator: keys by time, blended
// linearly (the active flag steps: it takes the last key at or before the time).
#include <string>
#include <vector>

#include "engine/anim/AnimProperty.h"
#include "engine/core/FieldCodec.h"
#include "engine/math/Vector.h"

namespace vellura {

struct AnimKey {
  double time = 0.0;                // seconds from the start of the clip
  Vector3 value{0.0f, 0.0f, 0.0f};  // numbers and flags use x only (a flag is 0 or 1)
};

struct AnimTrack {
  std::string path;  // below the animator's object; "" is the object itself
  AnimProperty property = AnimProperty::kPosition;
  std::vector<AnimKey> keys;  // never empty, times never decrease

  // The value at `time` seconds: held before the first key and after the last.
  Vector3 Sample(double time) const;
  double EndTime() const { return keys.empty() ? 0.0 : keys.back().time; }
};

// Scene form: {"path": "Panel", "property": "alpha", "keys": [[0, 0.0], [0.5, 1.0]]};
// a key is [time, value] where the value is [x, y, z], a number or true / false
// as the property needs.
template <>
struct FieldCodec<AnimTrack> {
  static void Read(const Json& j, AnimTrack& v, ReadContext& ctx);
  static Json Write(const AnimTrack& v);
};

}  // namespace vellura
