/*
 * Advances the enabled animators in each animation phase. Add gives every enabling a new serial,
 * so an entry left from an earlier enabling no longer matches and cannot advance its animator a
 * second time.
 */
#include "engine/anim/AnimationSystem.h"

#include "engine/anim/Animator.h"
#include "engine/core/World.h"

namespace vellura {

void AnimationSystem::Add(Animator& animator) {
  animator.serial_ = ++next_serial_;
  entries_.push_back({&animator, animator.serial_});
}

void AnimationSystem::OnAnimate() {
  World& w = world();
  const Ticks dt = SecondsToTicks(w.time().DeltaTime());
  auto stale = [](const Entry& e) {
    const Animator* a = e.animator.get();
    return a == nullptr || a->serial_ != e.serial;
  };
  // Animators enabled by an event of this phase join from the next one.
  const size_t count = entries_.size();
  for (size_t i = 0; i < count; ++i) {
    // A copy, because an event may call Add, which can reallocate entries_.
    const Entry e = entries_[i];
    if (stale(e)) continue;
    Animator& a = *e.animator;
    w.Invoke(a, "animation", [&] { a.Advance(dt); });
  }
  // Removal waits until the loop is done, so its indexes stay valid.
  std::erase_if(entries_, stale);
}

}  // namespace vellura
