/*
 * Reads clips from JSON, writes them back, and maps elapsed play time to a time within the clip.
 * Reading takes tracks and events first, since the default length comes from them, and checks the
 * timing last, once the final length is known.
 */
#include "engine/anim/AnimClip.h"

#include <algorithm>

#include "engine/anim/AnimJson.h"

namespace vellura {
namespace {

double LastKeyOrEvent(const AnimClip& clip) {
  double end = 0.0;
  for (const AnimTrack& t : clip.tracks) end = std::max(end, t.EndTime());
  for (const AnimClipEvent& e : clip.events) end = std::max(end, e.time);
  return end;
}

// Only events are held to the length; a track's keys may run past it.
void CheckTiming(const AnimClip& clip, ReadContext& ctx) {
  if (clip.loop && clip.length <= 0.0) ThrowFieldError(ctx, "a looping clip needs a length above zero");
  for (const AnimClipEvent& e : clip.events)
    if (e.time > clip.length)
      ThrowFieldError(ctx, "event '" + e.operation + "' at " + std::to_string(e.time) +
                               " s lies past the clip's length of " + std::to_string(clip.length) + " s");
}

}  // namespace

void FieldCodec<AnimClip>::Read(const Json& j, AnimClip& v, ReadContext& ctx) {
  anim_json::CheckKeys(j, ctx, {"name", "length", "loop", "tracks", "events"});
  anim_json::At(ctx, ".name", [&] {
    v.name = anim_json::ReadString(anim_json::Required(j, ctx, "name"), ctx);
    if (v.name.empty()) ThrowFieldError(ctx, "a clip needs a name");
  });
  // Optional fields are reset first, so a clip read into again keeps nothing of its old contents.
  v.loop = false;
  v.tracks.clear();
  v.events.clear();
  if (j.contains("loop")) anim_json::At(ctx, ".loop", [&] { ReadField(j["loop"], v.loop, ctx); });
  if (j.contains("tracks")) anim_json::At(ctx, ".tracks", [&] { ReadField(j["tracks"], v.tracks, ctx); });
  if (j.contains("events")) anim_json::At(ctx, ".events", [&] { ReadField(j["events"], v.events, ctx); });
  // Stable, so events at the same time keep their order in the file.
  std::stable_sort(v.events.begin(), v.events.end(),
                   [](const AnimClipEvent& a, const AnimClipEvent& b) { return a.time < b.time; });
  // Keys ending at 1.5 s and an event at 2 s give 2 s, unless the file states a length.
  v.length = LastKeyOrEvent(v);
  if (j.contains("length")) anim_json::At(ctx, ".length", [&] { v.length = anim_json::ReadSeconds(j["length"], ctx); });
  CheckTiming(v, ctx);
}

Json FieldCodec<AnimClip>::Write(const AnimClip& v) {
  return {{"name", v.name},
          {"length", v.length},
          {"loop", v.loop},
          {"tracks", WriteField(v.tracks)},
          {"events", WriteField(v.events)}};
}

}  // namespace vellura

namespace vellura {

// With a length of 2 s, 5 s elapsed gives 1 s in a looping clip and 2 s in any other; exactly 2 s
// wraps to 0 when looping. The test for a period above zero keeps the remainder from dividing by
// zero.
double AnimClip::TimeAt(Ticks elapsed) const {
  const Ticks period = SecondsToTicks(length);
  if (elapsed >= period) elapsed = loop && period > 0 ? elapsed % period : period;
  return TicksToSeconds(elapsed);
}

}  // namespace vellura
