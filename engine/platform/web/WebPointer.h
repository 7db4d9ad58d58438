#pragma once
// The primary pointer in the browser: the first finger (touch events) or the
// left mouse button, from html5.h callbacks. Presses are taken on the canvas;
// moves and releases on the window, so a stroke that leaves the canvas is seen
// leaving it. Positions are drawing-buffer pixels from the bottom-left.
//
// A touch the browser cancels (it took the gesture for itself) is reported as
// the finger leaving the canvas and then lifting, so the stroke is thrown away
// rather than accepted.
#include <functional>
#include <vector>

#include "engine/core/Input.h"

namespace vellura {

class WebCanvas;

class WebPointer {
 public:
  // `canvas` maps positions and must outlive this.
  explicit WebPointer(const WebCanvas& canvas);
  ~WebPointer();
  WebPointer(const WebPointer&) = delete;
  WebPointer& operator=(const WebPointer&) = delete;

  // The pointer's events since the last call.
  std::vector<PointerEvent> TakeEvents();
  // Called inside the browser's handler of a tap's end, a click or a key: the
  // moments a page may start audio.
  void OnGesture(std::function<void()> handler) { on_gesture_ = std::move(handler); }

 private:
  struct Callbacks;
  static constexpr int kNoTouch = -1;

  void Push(PointerEvent::Type type, double client_x, double client_y);
  void Gesture();

  const WebCanvas& canvas_;
  std::vector<PointerEvent> events_;
  std::function<void()> on_gesture_;
  int touch_ = kNoTouch;  // identifier of the finger that is the pointer
  bool mouse_held_ = false;
};

}  // namespace vellura
