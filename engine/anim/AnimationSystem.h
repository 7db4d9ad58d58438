#pragma once
// The animation phase of the frame: every enabled animator on an active object
// advances by the frame's time, in the order the animators were enabled.
#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/WorldService.h"

namespace vellura {

class Animator;

class AnimationSystem : public WorldService {
 public:
  explicit AnimationSystem(World& world) : WorldService(world) {}

  // Called by an animator when it is enabled; it plays from the next animation phase.
  void Add(Animator& animator);
  void OnAnimate() override;

 private:
  struct Entry {
    Ref<Animator> animator;
    uint64_t serial;  // differs from the animator's once it was disabled since
  };

  std::vector<Entry> entries_;
  uint64_t next_serial_ = 0;
};

}  // namespace vellura
