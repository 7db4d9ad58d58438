/*
 * Turns pointer events into press and release edges, held apart for frame code and fixed-step
 * code; the clock decides which set a query reads.
 */
#include "engine/core/Input.h"

#include "engine/core/Time.h"

namespace vellura {

bool Input::GetMouseButtonDown(int button) const {
  if (button != 0) return false;
  return time_.InFixedStep() ? step_down_ : frame_down_;
}

bool Input::GetMouseButtonUp(int button) const {
  if (button != 0) return false;
  return time_.InFixedStep() ? step_up_ : frame_up_;
}

bool Input::GetMouseButton(int button) const { return button == 0 && held_; }

void Input::BeginFrame(const std::vector<PointerEvent>& events) {
  frame_down_ = frame_up_ = false;
  for (const PointerEvent& e : events) {
    position_ = {e.x, e.y};
    // Checking held_ drops repeated downs and stray ups. A press and release within one frame set
    // both edges and leave held_ false.
    if (e.type == PointerEvent::Type::kDown && !held_) {
      frame_down_ = true;
      held_ = true;
    } else if (e.type == PointerEvent::Type::kUp && held_) {
      frame_up_ = true;
      held_ = false;
    }
  }
  pending_down_ = pending_down_ || frame_down_;
  pending_up_ = pending_up_ || frame_up_;
}

void Input::BeginFixedStep() {
  // When a frame runs two steps, the first takes the edge and the second sees none.
  step_down_ = pending_down_;
  step_up_ = pending_up_;
  pending_down_ = pending_up_ = false;
}

}  // namespace vellura
