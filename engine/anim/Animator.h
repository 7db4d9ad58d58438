#pragma once
// Animation controller: an integer parameter (by default "anim_num") picks the
// state, and the state's clip drives properties of objects below the animator's
// object and calls operations of components on it at set times.
//
// Scene form, a component entry (the // notes are not part of the file). Every
// key but "type" may be left out; a clip needs its "name", a track its
// "property" and "keys", an event its "time" and "operation":
//
//   {"type": "Animator",
//    "parameter_": "anim_num",   // the integer parameter's name
//    "value_": 0,                // its value at start (a copy takes the original's)
//    "default_state_": 0,        // the value whose state plays when no state has the value
//    "states_": [{"value": 0, "clip": ""},   // "" plays nothing
//                {"value": 3, "clip": "out_in"}],
//    "clips_": [
//      {"name": "out_in", "length": 1.5, "loop": false,
//       "tracks": [
//         {"path": "Panel", "property": "alpha", "keys": [[0, 0], [0.5, 1], [1.0, 1], [1.5, 0]]},
//         {"path": "", "property": "scale", "keys": [[0, [1, 1, 1]], [1.5, [2, 2, 2]]]},
//         {"path": "Panel/Icon", "property": "active", "keys": [[0, false], [0.5, true]]}],
//       "events": [{"time": 1.5, "operation": "EndAnim"},
//                  {"time": 0.5, "operation": "Show", "component": "Banner", "argument": 2}]}]}
//
// Tracks: "path" is below the animator's object ("" or left out: the object
// itself). "position", "rotation" (Euler degrees, blended angle by angle, so 0 to
// 360 is a full turn) and "scale" take [x, y, z] values; "active" takes true /
// false and steps (the last key at or before the time); "alpha" takes numbers and
// writes the first AlphaTarget component of the object. Keys are [seconds, value]
// in time order; before the first key and after the last the value is held.
// A clip's "length" defaults to its last key or event; at the end a clip starts
// over ("loop": true, needs a length above 0) or holds its last frame.
// Events: at "time" seconds the named operation is called on the first component
// of the animator's object whose type has it (of type "component" if given), with
// "argument" (an integer or a string) if given. Events are kept in time order,
// same-time events in file order.
//
// Behaviour:
// - Clip time is game time since the state was entered: a state entered before a
//   frame's animation phase (in Update, say) is at time 0 in that phase.
// - Events whose time falls inside one frame's advance fire once each, in time
//   order; an event that hides the animator's object, disables the animator or
//   changes its state is the last one to fire.
// - Setting the value the parameter already has changes nothing; a value with no
//   state plays the default state. A new value that leads to the state already
//   playing (two values without a state) lets it play on.
// - Disabled (or on an inactive object), the animator writes nothing and its
//   clip time stands still. Every enabling, and so every showing of its object,
//   restarts it in the state of the current value (the default state when the
//   value has none), so a result animation plays on every entry.
// - SetInteger works at any time, also before Awake and while inactive; the value
//   is kept.
// - A track whose path names no object (or an alpha track on an object without an
//   AlphaTarget), an event that no component can take, or a state naming a
//   missing clip each log one error line and are skipped; the rest plays.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/anim/AnimClip.h"
#include "engine/anim/AnimClipBinding.h"
#include "engine/anim/AnimState.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Time.h"

namespace vellura {

class Animator : public Component {
 public:
  static void Describe(TypeBuilder<Animator>& t);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  // Unknown parameter names log an error line and change nothing (Get returns 0).
  void SetInteger(const std::string& name, int value);
  int GetInteger(const std::string& name) const;

  const std::string& parameterName() const { return parameter_; }
  // The clip now playing (null when the state plays nothing) and its time in seconds.
  const AnimClip* currentClip() const;
  double stateTime() const { return TicksToSeconds(elapsed_); }

  // The animation phase: advances the clip by `dt`, writes its tracks, fires its events.
  void Advance(Ticks dt);

  // Authoring from code (tests, tools); takes effect at the next enabling.
  std::vector<AnimState>& states() {
    resolved_ = false;
    return states_;
  }
  std::vector<AnimClip>& clips() {
    resolved_ = false;
    return clips_;
  }
  void SetDefaultState(int value) { default_state_ = value; }

 private:
  void Resolve();
  int StateFor(int value) const;  // index into states_, -1 for none
  int ClipIndex() const;          // index into clips_ of the state playing, -1 for none
  void Enter(int state);
  void FireEvents(const AnimClip& clip, const AnimClipBinding& binding, Ticks after, Ticks upto);
  bool StillPlaying(uint64_t play) const;
  const AnimClipBinding& Bind(int clip);

  // Scene fields
  std::string parameter_ = "anim_num";
  int value_ = 0;
  int default_state_ = 0;
  std::vector<AnimState> states_;
  std::vector<AnimClip> clips_;

  // Playback (not copied: a copy binds to its own objects)
  std::vector<int> clip_of_state_;         // index into clips_, -1 for none
  std::vector<AnimClipBinding> bindings_;  // per clip, made on first play
  bool resolved_ = false;
  int state_ = -1;
  uint64_t play_ = 0;  // counts state entries; an event that restarts the animator ends the old play
  Ticks elapsed_ = 0;
  int64_t entered_frame_ = -1;
  bool evaluated_ = false;  // the current state has had its first animation phase
  uint64_t serial_ = 0;     // the animation system's entry for the current enabling

  friend class AnimationSystem;
};

}  // namespace vellura
