#pragma once
// The primary pointer (left mouse button or first touch), in pixels with the
// origin at the bottom-left.
//
// Per-frame code sees the edges of the current frame. Fixed-step code sees each
// press and each release exactly once: an edge from a frame that ran no fixed
// step is carried to the next fixed step, which consumes it whether or not
// anything reads it.
#include <vector>

#include "engine/math/Vector.h"

namespace vellura {

class Time;

struct PointerEvent {
  enum class Type { kDown, kMove, kUp };
  Type type = Type::kMove;
  float x = 0.0f;
  float y = 0.0f;
};

class Input {
 public:
  explicit Input(const Time& time) : time_(time) {}

  bool GetMouseButtonDown(int button = 0) const;
  bool GetMouseButtonUp(int button = 0) const;
  bool GetMouseButton(int button = 0) const;
  Vector3 mousePosition() const { return {position_.x, position_.y, 0.0f}; }
  bool pointerHeld() const { return held_; }

  // Frame loop only.
  void BeginFrame(const std::vector<PointerEvent>& events);
  void BeginFixedStep();

 private:
  const Time& time_;
  Vector2 position_{0.0f, 0.0f};
  bool held_ = false;
  bool frame_down_ = false, frame_up_ = false;
  bool pending_down_ = false, pending_up_ = false;
  bool step_down_ = false, step_up_ = false;
};

}  // namespace vellura
