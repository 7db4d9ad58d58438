/*
 * Converts a cue's music request between its enum value and the word in the scene file, and
 * declares the cue's fields.
 */
#include "game/sound/SoundCue.h"

#include <array>
#include <utility>

namespace vellura {

namespace {

using MUSIC = SoundCue::MUSIC;

// Read and Write both search this table, so its order is free, but a new request needs a pair
// here: without it Read refuses the word and Write gives null.
constexpr std::array<std::pair<MUSIC, const char*>, 5> kWords = {{
    {MUSIC::NONE, "none"},
    {MUSIC::PLAY, "play"},
    {MUSIC::STOP_CLEAR, "stop_clear"},
    {MUSIC::STOP_DEAD, "stop_dead"},
    {MUSIC::RESUME, "resume"},
}};

}  // namespace

void FieldCodec<MUSIC>::Read(const Json& j, MUSIC& v, ReadContext& ctx) {
  if (j.is_string()) {
    for (const auto& [music, word] : kWords) {
      if (j.get_ref<const std::string&>() == word) {
        v = music;
        return;
      }
    }
  }
  ThrowFieldError(ctx, "expected one of \"none\", \"play\", \"stop_clear\", \"stop_dead\", \"resume\"");
}

void SoundCue::Describe(FieldList<SoundCue>& f) {
  f.Field("event_", &SoundCue::event_).Field("se_", &SoundCue::se_).Field("music_", &SoundCue::music_);
}

Json FieldCodec<MUSIC>::Write(MUSIC v) {
  for (const auto& [music, word] : kWords)
    if (music == v) return word;
  return nullptr;
}

}  // namespace vellura
