/*
 * Turns the browser's touch, mouse and key callbacks into one queue of pointer events, which the
 * frame loop empties through TakeEvents. Each callback recovers its WebPointer from the user-data
 * argument, checks whether the finger or button concerned is the one being followed, and queues an
 * event in canvas pixels. While a finger is held, mouse presses and moves are ignored, so the two
 * sources do not mix. Touch ends, mouse releases and keys also run the gesture handler, inside the
 * browser's own call.
 */
#include "engine/platform/web/WebPointer.h"

#include <emscripten/html5.h>

#include "engine/platform/web/WebCanvas.h"

namespace vellura {
namespace {

const char* const kWindow = EMSCRIPTEN_EVENT_TARGET_WINDOW;

// The event lists other fingers that are down too; isChanged marks those it is about. Null means
// the event does not concern this finger. The result points into the event, so it must not be kept
// after the callback.
const EmscriptenTouchPoint* ChangedTouch(const EmscriptenTouchEvent& e, int identifier) {
  for (int i = 0; i < e.numTouches; ++i) {
    const EmscriptenTouchPoint& t = e.touches[i];
    if (t.isChanged && t.identifier == identifier) return &t;
  }
  return nullptr;
}

}  // namespace

// Returning true makes the browser skip its default action (scrolling, zooming,
// the mouse events it would make up from a touch). Listeners on the window are
// passive in browsers, so they return false and leave that to CSS touch-action.
struct WebPointer::Callbacks {
  // The constructor registers `this` as the user data of every callback, which makes this cast
  // valid.
  static WebPointer& Of(void* data) { return *static_cast<WebPointer*>(data); }

  static EM_BOOL TouchStart(int, const EmscriptenTouchEvent* e, void* data) {
    WebPointer& self = Of(data);
    if (self.touch_ != kNoTouch) return EM_TRUE;  // a second finger is not the pointer
    for (int i = 0; i < e->numTouches; ++i) {
      const EmscriptenTouchPoint& t = e->touches[i];
      if (!t.isChanged) continue;
      // Remembered so that later moves and lifts are matched to this finger, whatever others do.
      // If two fingers land in one event, the first changed one in the list wins.
      self.touch_ = t.identifier;
      self.Push(PointerEvent::Type::kDown, t.clientX, t.clientY);
      break;
    }
    return EM_TRUE;
  }

  static EM_BOOL TouchMove(int, const EmscriptenTouchEvent* e, void* data) {
    WebPointer& self = Of(data);
    if (const EmscriptenTouchPoint* t = ChangedTouch(*e, self.touch_))
      self.Push(PointerEvent::Type::kMove, t->clientX, t->clientY);
    return EM_FALSE;
  }

  static EM_BOOL TouchEnd(int type, const EmscriptenTouchEvent* e, void* data) {
    WebPointer& self = Of(data);
    // Runs before the finger is checked, so the lift of a second finger counts as a gesture too.
    self.Gesture();
    const EmscriptenTouchPoint* t = ChangedTouch(*e, self.touch_);
    if (t == nullptr) return EM_FALSE;
    if (type == EMSCRIPTEN_EVENT_TOUCHCANCEL) {
      // Queued directly rather than through Push, because -1 is already a pixel position and not a
      // client coordinate to convert.
      self.events_.push_back({PointerEvent::Type::kMove, -1.0f, -1.0f});  // off the canvas: the stroke is dropped
      self.events_.push_back({PointerEvent::Type::kUp, -1.0f, -1.0f});
    } else {
      self.Push(PointerEvent::Type::kUp, t->clientX, t->clientY);
    }
    // A finger still resting on the canvas does not take over: TouchStart looks only at newly
    // changed touches, so the next stroke needs a new press.
    self.touch_ = kNoTouch;
    return EM_FALSE;
  }

  static EM_BOOL MouseDown(int, const EmscriptenMouseEvent* e, void* data) {
    WebPointer& self = Of(data);
    if (e->button != 0 || self.mouse_held_ || self.touch_ != kNoTouch) return EM_TRUE;
    self.mouse_held_ = true;
    self.Push(PointerEvent::Type::kDown, e->clientX, e->clientY);
    return EM_TRUE;
  }

  static EM_BOOL MouseMove(int, const EmscriptenMouseEvent* e, void* data) {
    WebPointer& self = Of(data);
    // Moves are queued with no button held as well, so hovering reaches the game.
    if (self.touch_ == kNoTouch) self.Push(PointerEvent::Type::kMove, e->clientX, e->clientY);
    return EM_FALSE;
  }

  static EM_BOOL MouseUp(int, const EmscriptenMouseEvent* e, void* data) {
    WebPointer& self = Of(data);
    self.Gesture();
    // A press that began off the canvas never set mouse_held_, so its release queues nothing.
    if (e->button != 0 || !self.mouse_held_) return EM_FALSE;
    self.mouse_held_ = false;
    self.Push(PointerEvent::Type::kUp, e->clientX, e->clientY);
    return EM_FALSE;
  }

  static EM_BOOL Key(int, const EmscriptenKeyboardEvent*, void* data) {
    Of(data).Gesture();
    return EM_FALSE;
  }
};

WebPointer::WebPointer(const WebCanvas& canvas) : canvas_(canvas) {
  const char* target = canvas_.selector().c_str();
  emscripten_set_touchstart_callback(target, this, EM_FALSE, Callbacks::TouchStart);
  emscripten_set_touchmove_callback(kWindow, this, EM_FALSE, Callbacks::TouchMove);
  emscripten_set_touchend_callback(kWindow, this, EM_FALSE, Callbacks::TouchEnd);
  emscripten_set_touchcancel_callback(kWindow, this, EM_FALSE, Callbacks::TouchEnd);
  emscripten_set_mousedown_callback(target, this, EM_FALSE, Callbacks::MouseDown);
  emscripten_set_mousemove_callback(kWindow, this, EM_FALSE, Callbacks::MouseMove);
  emscripten_set_mouseup_callback(kWindow, this, EM_FALSE, Callbacks::MouseUp);
  emscripten_set_keydown_callback(kWindow, this, EM_FALSE, Callbacks::Key);
}

// A null callback unregisters the handler; otherwise the browser would go on calling with a
// dangling pointer. The canvas must still be alive here, as its selector is read again.
WebPointer::~WebPointer() {
  const char* target = canvas_.selector().c_str();
  emscripten_set_touchstart_callback(target, nullptr, EM_FALSE, nullptr);
  emscripten_set_mousedown_callback(target, nullptr, EM_FALSE, nullptr);
  emscripten_set_touchmove_callback(kWindow, nullptr, EM_FALSE, nullptr);
  emscripten_set_touchend_callback(kWindow, nullptr, EM_FALSE, nullptr);
  emscripten_set_touchcancel_callback(kWindow, nullptr, EM_FALSE, nullptr);
  emscripten_set_mousemove_callback(kWindow, nullptr, EM_FALSE, nullptr);
  emscripten_set_mouseup_callback(kWindow, nullptr, EM_FALSE, nullptr);
  emscripten_set_keydown_callback(kWindow, nullptr, EM_FALSE, nullptr);
}

std::vector<PointerEvent> WebPointer::TakeEvents() {
  std::vector<PointerEvent> out;
  // The swap leaves the queue empty, so each event is handed out once.
  out.swap(events_);
  return out;
}

void WebPointer::Push(PointerEvent::Type type, double client_x, double client_y) {
  const Vector2 p = canvas_.ToPixels(client_x, client_y);
  events_.push_back({type, p.x, p.y});
}

void WebPointer::Gesture() {
  // The handler is empty until OnGesture is called, and calling an empty std::function throws.
  if (on_gesture_) on_gesture_();
}

}  // namespace vellura
