#pragma once
// A named animation: tracks and events over `length` seconds; at the end it
// starts over (loop) or holds its last frame.
#include <string>
#include <vector>

#include "engine/anim/AnimClipEvent.h"
#include "engine/anim/AnimTrack.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/Time.h"

namespace vellura {

struct AnimClip {
  std::string name;
  double length = 0.0;  // seconds; when not written, the time of the last key or event
  bool loop = false;
  std::vector<AnimTrack> tracks;
  std::vector<AnimClipEvent> events;  // kept sorted by time (stable: same-time events in file order)

  // The clip time, in seconds, `elapsed` after the clip started.
  double TimeAt(Ticks elapsed) const;
  // Visits, in time order, every event that happens after `after` and at or before
  // `upto` (both measured from the clip's start; `after` < 0 takes in time 0), once
  // per pass of a looping clip. `visit(index)` returns false to stop.
  template <class F>
  void ForEachEvent(Ticks after, Ticks upto, F&& visit) const;
};

template <class F>
void AnimClip::ForEachEvent(Ticks after, Ticks upto, F&& visit) const {
  // A frame spans at most a few passes of a sensible loop; a stall over a tiny
  // loop replays only the last passes instead of thousands.
  constexpr Ticks kMaxPasses = 16;
  const Ticks period = SecondsToTicks(length);
  const bool looping = loop && period > 0;
  Ticks pass = looping && after > 0 ? after / period : 0;
  const Ticks last_pass = looping ? upto / period : 0;
  if (last_pass - pass >= kMaxPasses) pass = last_pass - kMaxPasses + 1;
  for (; pass <= last_pass; ++pass) {
    for (size_t i = 0; i < events.size(); ++i) {
      const Ticks at = pass * period + SecondsToTicks(events[i].time);
      if (at > after && at <= upto && !visit(i)) return;
    }
  }
}

// Scene form: {"name": "fade_in", "length": 1.0, "loop": false, "tracks": [...],
// "events": [...]}; only "name" is required. A looping clip needs a length above
// zero; an event may not lie past the length.
template <>
struct FieldCodec<AnimClip> {
  static void Read(const Json& j, AnimClip& v, ReadContext& ctx);
  static Json Write(const AnimClip& v);
};

}  // namespace vellura
