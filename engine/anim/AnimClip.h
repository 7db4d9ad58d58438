#pragma once
// A named animation: tracks and events over `length` seconds; at the end it
// starts over (loop) or holds its last frame.
#include <string>
#include <vector>

#include "engine/anim/AnimClipEvent.h"
#include "engine/anim/AnimTrack.h"
#include "engine/core/FieldCodec.h"

namespace vellura {

struct AnimClip {
  std::string name;
  double length = 0.0;  // seconds; when not written, the time of the last key or event
  bool loop = false;
  std::vector<AnimTrack> tracks;
  std::vector<AnimClipEvent> events;  // kept sorted by time (stable: same-time events in file order)
};

// Scene form: {"name": "fade_in", "length": 1.0, "loop": false, "tracks": [...],
// "events": [...]}; only "name" is required. A looping clip needs a length above
// zero; an event may not lie past the length.
template <>
struct FieldCodec<AnimClip> {
  static void Read(const Json& j, AnimClip& v, ReadContext& ctx);
  static Json Write(const AnimClip& v);
};

}  // namespace vellura
