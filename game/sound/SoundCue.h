#pragma once
// What the player hears at one game event: an effect by its name in the effect
// table, and what the music does. Authored with the scene, e.g.
//   {"event_": "Fail", "se_": "fail", "music_": "stop_dead"}
#include <string>

#include "engine/core/FieldList.h"

namespace vellura {

struct SoundCue {
  enum class MUSIC {
    NONE,        // the music goes on as it is
    PLAY,        // the music is wanted: bring it in unless it plays or is on its way
    STOP_CLEAR,  // fade out over the cleared-stage time
    STOP_DEAD,   // fade out over the failed-stage time
    RESUME,      // bring it back if it is wanted (after the player turned sound on)
  };

  static void Describe(FieldList<SoundCue>& f);

  std::string event_;
  std::string se_;  // empty: no effect
  MUSIC music_ = MUSIC::NONE;
};

// In scene files the music action is a word: "none", "play", "stop_clear",
// "stop_dead" or "resume".
template <>
struct FieldCodec<SoundCue::MUSIC> {
  static void Read(const Json& j, SoundCue::MUSIC& v, ReadContext& ctx);
  static Json Write(SoundCue::MUSIC v);
};

}  // namespace vellura
