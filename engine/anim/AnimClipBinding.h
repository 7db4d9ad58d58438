#pragma once
// A clip bound to the objects of one animator: each track's target and each
// event's receiving component, found once, the first time the clip plays.
#include <vector>

#include "engine/anim/AnimClip.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace vellura {

class AnimClipBinding {
 public:
  AnimClipBinding() = default;
  // Logs one error line (naming `owner`) for each track or event it cannot bind.
  AnimClipBinding(const AnimClip& clip, Component& owner);

  bool bound() const { return bound_; }
  // Writes every bound track's value at `time` seconds of the clip.
  void Write(const AnimClip& clip, double time) const;
  // The component that takes event `index`; null if none (already reported).
  Component* Receiver(size_t index) const;

 private:
  struct TrackTarget {
    Ref<GameObject> object;
    Ref<Component> alpha;  // the AlphaTarget component, for alpha tracks
  };

  std::vector<TrackTarget> tracks_;
  std::vector<Ref<Component>> receivers_;
  bool bound_ = false;
};

}  // namespace vellura
