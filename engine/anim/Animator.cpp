/*
 * Plays the clip that belongs to the current parameter value. Resolve maps states to clips, Enter
 * restarts the clock for a state, and the animation system then calls Advance, which moves the
 * time, writes the tracks and fires the events passed on the way. Track writes and events can
 * disable or restart this same animator, so Advance and FireEvents remember the play number and
 * stop once StillPlaying says that it is over.
 */
#include "engine/anim/Animator.h"

#include <set>

#include "engine/anim/AnimationSystem.h"
#include "engine/core/World.h"

namespace vellura {

void Animator::Describe(TypeBuilder<Animator>& t) {
  t.Field("parameter_", &Animator::parameter_)
      .Field("value_", &Animator::value_)
      .Field("default_state_", &Animator::default_state_)
      .Field("states_", &Animator::states_)
      .Field("clips_", &Animator::clips_);
}

void Animator::Awake() {
  if (!resolved_) Resolve();
}

void Animator::OnEnable() {
  // Needed besides the one in Awake, because states() and clips() clear resolved_ when they are
  // used later.
  if (!resolved_) Resolve();
  Enter(StateFor(value_));
  world().Get<AnimationSystem>().Add(*this);
}

// Serials start at 1, so 0 matches no entry: the system drops this animator, and a pass in
// progress ends.
void Animator::OnDisable() { serial_ = 0; }

// Links states to clips once; every problem goes into one error line, and what
// is broken plays nothing.
void Animator::Resolve() {
  resolved_ = true;
  std::string problems;
  auto note = [&](const std::string& p) { problems += (problems.empty() ? "" : "; ") + p; };
  std::set<std::string> names;
  for (const AnimClip& c : clips_)
    if (!names.insert(c.name).second) note("two clips named '" + c.name + "' (the first plays)");
  std::set<int> values;
  clip_of_state_.assign(states_.size(), -1);
  for (size_t s = 0; s < states_.size(); ++s) {
    if (!values.insert(states_[s].value).second)
      note("two states for value " + std::to_string(states_[s].value) + " (the first plays)");
    if (states_[s].clip.empty()) continue;
    // The search stops at the first match, which is why the first of two clips with the same name
    // plays.
    for (size_t c = 0; c < clips_.size() && clip_of_state_[s] < 0; ++c)
      if (clips_[c].name == states_[s].clip) clip_of_state_[s] = static_cast<int>(c);
    if (clip_of_state_[s] < 0)
      note("state " + std::to_string(states_[s].value) + " names no clip '" + states_[s].clip + "'");
  }
  // Empty bindings replace the old ones, whose indexes may now belong to other clips; Bind fills
  // each when its clip first plays.
  bindings_.assign(clips_.size(), AnimClipBinding());
  state_ = -1;
  if (!problems.empty()) log().Error(DebugName() + ": " + problems);
}

void Animator::SetInteger(const std::string& name, int value) {
  if (name != parameter_) {
    log().Error(DebugName() + ": no integer parameter '" + name + "' (it has '" + parameter_ + "')");
    return;
  }
  if (value == value_) return;
  value_ = value;
  // While not playing the value waits for the next enabling, which applies it.
  if (serial_ == 0 || !resolved_) return;
  const int state = StateFor(value);
  if (state != state_) Enter(state);
}

int Animator::GetInteger(const std::string& name) const {
  if (name == parameter_) return value_;
  log().Error(DebugName() + ": no integer parameter '" + name + "' (it has '" + parameter_ + "')");
  return 0;
}

// An exact match wins even when the default state comes earlier in the list. With states for 0 and
// 3 and default 0, value 3 gives index 1 and value 5 falls back to index 0; without a default
// state the result is -1.
int Animator::StateFor(int value) const {
  int fallback = -1;
  for (size_t s = 0; s < states_.size(); ++s) {
    if (states_[s].value == value) return static_cast<int>(s);
    if (states_[s].value == default_state_ && fallback < 0) fallback = static_cast<int>(s);
  }
  return fallback;
}

int Animator::ClipIndex() const {
  if (!resolved_ || state_ < 0 || state_ >= static_cast<int>(clip_of_state_.size())) return -1;
  return clip_of_state_[state_];
}

const AnimClip* Animator::currentClip() const {
  const int clip = ClipIndex();
  return clip < 0 ? nullptr : &clips_[clip];
}

void Animator::Enter(int state) {
  state_ = state;
  // A new number even when the same state is entered again, so a pass still running for the old
  // play can tell that it ended.
  ++play_;
  elapsed_ = 0;
  entered_frame_ = world().time().FrameCount();
  evaluated_ = false;
}

const AnimClipBinding& Animator::Bind(int clip) {
  AnimClipBinding& binding = bindings_[clip];
  if (!binding.bound()) binding = AnimClipBinding(clips_[clip], *this);
  return binding;
}

void Animator::Advance(Ticks dt) {
  const int clip_index = ClipIndex();
  // The clock stands still for a state without a clip, so stateTime() stays 0.
  if (clip_index < 0) return;
  // A state entered earlier in this frame starts at time 0; its first pass also
  // takes in the events at time 0.
  Ticks after = elapsed_;
  if (!evaluated_) {
    // Events fire when later than `after`, so 0 would leave out those at time 0.
    after = -1;
    evaluated_ = true;
    // A state entered in an earlier frame, after its animation phase, does count this frame: with
    // a dt of 20 ticks its first pass covers times 0 to 20, not just 0.
    if (entered_frame_ != world().time().FrameCount()) elapsed_ += dt;
  } else {
    elapsed_ += dt;
  }
  // Taken before Write, because an active track may switch off the animator's own object; its
  // events must not fire then.
  const uint64_t play = play_;
  const AnimClip& clip = clips_[clip_index];
  const AnimClipBinding& binding = Bind(clip_index);
  binding.Write(clip, clip.TimeAt(elapsed_));
  if (StillPlaying(play)) FireEvents(clip, binding, after, elapsed_);
}

void Animator::FireEvents(const AnimClip& clip, const AnimClipBinding& binding, Ticks after, Ticks upto) {
  const uint64_t play = play_;
  clip.ForEachEvent(after, upto, [&](size_t i) {
    if (Component* receiver = binding.Receiver(i)) {
      const AnimClipEvent& event = clip.events[i];
      const std::string what = "animation event '" + event.operation + "'";
      world().Invoke(*receiver, what.c_str(),
                     [&] { receiver->type().Call(*receiver, event.operation, event.argument); });
    }
    // Hiding the object, disabling or restarting the animator ends this pass.
    return StillPlaying(play);
  });
}

// The play number catches a restart, the serial a disabling, and resolved_ an edit through
// states() or clips().
bool Animator::StillPlaying(uint64_t play) const {
  return play == play_ && serial_ != 0 && resolved_ && isActiveAndEnabled();
}

}  // namespace vellura
