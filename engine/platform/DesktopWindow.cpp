/*
 * Wraps a GLFW window and its OpenGL ES context, and turns GLFW's callbacks into queues that the
 * frame loop drains. The constructor starts GLFW if needed, creates the window, makes its context
 * current and only then registers the callbacks. PollEvents runs those callbacks, which append to
 * events_ and keys_; it hands over the pointer events, while TakeKeyPresses hands over the keys
 * and does no polling itself. A count of open windows, shared by the process, decides when GLFW
 * starts and ends.
 */
#include "engine/platform/DesktopWindow.h"

#include <algorithm>
#include <string>

#define GLFW_INCLUDE_NONE
#include <GLFW/glfw3.h>

#include "engine/platform/DisplayError.h"

namespace vellura {

namespace {

// GLFW is one per process: it is started with the first window and ended with
// the last, and reports its errors through one callback.
int g_open_windows = 0;
std::string g_last_error;

void RememberError(int code, const char* description) {
  g_last_error = std::string(description) + " (GLFW error " + std::to_string(code) + ")";
}

// Only the call that finds the count at zero initialises GLFW. The error callback is set before
// glfwInit so that a failed start already has its reason in g_last_error. Failure puts the count
// back to zero, so a later window tries again.
void StartGlfw() {
  if (g_open_windows++ > 0) return;
  glfwSetErrorCallback(RememberError);
  if (glfwInit() != GLFW_TRUE) {
    g_open_windows = 0;
    throw DisplayError("no window system: " + g_last_error);
  }
}

void EndGlfw() {
  if (--g_open_windows == 0) glfwTerminate();
}

// The largest portrait 9:16 window that fits nine tenths of the monitor's work area.
FramebufferSize FitToMonitor() {
  // These values stand when there is no primary monitor, giving 486 x 864. A 1920 x 1080 work area
  // gives height 972 and width 546.
  int x = 0, y = 0, w = 540, h = 960;
  if (GLFWmonitor* monitor = glfwGetPrimaryMonitor()) glfwGetMonitorWorkarea(monitor, &x, &y, &w, &h);
  int height = std::max(160, h * 9 / 10);
  int width = height * 9 / 16;
  // Too wide for the monitor, so the width decides instead: a 400 x 1000 area first gives 506 x
  // 900, then 360 x 640.
  if (width > w * 9 / 10) {
    width = std::max(90, w * 9 / 10);
    height = width * 16 / 9;
  }
  return {width, height};
}

}  // namespace

struct DesktopWindow::Callbacks {
  static DesktopWindow& Of(GLFWwindow* w) { return *static_cast<DesktopWindow*>(glfwGetWindowUserPointer(w)); }

  static void Button(GLFWwindow* w, int button, int action, int /*mods*/) {
    if (button != GLFW_MOUSE_BUTTON_LEFT) return;
    DesktopWindow& self = Of(w);
    double x = 0.0, y = 0.0;
    glfwGetCursorPos(w, &x, &y);
    const bool down = action == GLFW_PRESS;
    // Drops a repeated state, so downs and ups strictly alternate, starting with a down.
    if (down == self.pressed_) return;
    self.pressed_ = down;
    self.events_.push_back(self.EventAt(down ? PointerEvent::Type::kDown : PointerEvent::Type::kUp, x, y));
  }

  static void Move(GLFWwindow* w, double x, double y) {
    DesktopWindow& self = Of(w);
    self.events_.push_back(self.EventAt(PointerEvent::Type::kMove, x, y));
  }

  static void Key(GLFWwindow* w, int key, int /*scancode*/, int action, int /*mods*/) {
    // Key repeats and releases are skipped, so holding a key reports it once.
    if (action != GLFW_PRESS) return;
    if (key == GLFW_KEY_F1) Of(w).keys_.emplace_back("F1");
    if (key == GLFW_KEY_ESCAPE) Of(w).keys_.emplace_back("Escape");
  }
};

DesktopWindow::DesktopWindow(const WindowOptions& options) {
  StartGlfw();
  glfwDefaultWindowHints();
  glfwWindowHint(GLFW_CLIENT_API, GLFW_OPENGL_ES_API);
  glfwWindowHint(GLFW_CONTEXT_CREATION_API, GLFW_EGL_CONTEXT_API);
  glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, 3);
  glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, 0);
  glfwWindowHint(GLFW_DEPTH_BITS, 24);
  glfwWindowHint(GLFW_VISIBLE, options.visible ? GLFW_TRUE : GLFW_FALSE);
  glfwWindowHint(GLFW_RESIZABLE, options.resizable ? GLFW_TRUE : GLFW_FALSE);
  FramebufferSize size{options.width, options.height};
  if (size.width <= 0 || size.height <= 0) size = FitToMonitor();
  window_ = glfwCreateWindow(size.width, size.height, options.title.c_str(), nullptr, nullptr);
  if (window_ == nullptr) {
    // The destructor does not run when a constructor throws, so the count taken by StartGlfw is
    // given back here.
    EndGlfw();
    throw DisplayError("no OpenGL ES 3.0 window: " + g_last_error);
  }
  glfwMakeContextCurrent(window_);
  // The swap interval applies to the current context, so the context has to be made current first.
  glfwSwapInterval(options.vsync ? 1 : 0);
  // Callbacks::Of dereferences this pointer, so it is set before any callback is registered.
  glfwSetWindowUserPointer(window_, this);
  glfwSetMouseButtonCallback(window_, Callbacks::Button);
  glfwSetCursorPosCallback(window_, Callbacks::Move);
  glfwSetKeyCallback(window_, Callbacks::Key);
}

DesktopWindow::~DesktopWindow() {
  // The window goes first, because EndGlfw may terminate GLFW, after which the handle is no longer
  // valid.
  glfwDestroyWindow(window_);
  EndGlfw();
}

PointerEvent DesktopWindow::EventAt(PointerEvent::Type type, double x, double y) const {
  // The cursor is in window coordinates from the top-left; the game wants
  // framebuffer pixels from the bottom-left (they differ on high-density screens).
  int ww = 1, wh = 1;
  glfwGetWindowSize(window_, &ww, &wh);
  const FramebufferSize fb = framebufferSize();
  // With a 540 x 960 window on a 1080 x 1920 framebuffer both scales are 2, so the cursor at (100,
  // 200) becomes (200, 1520). A window of no size uses scale 1 rather than dividing by zero.
  const double sx = ww > 0 ? static_cast<double>(fb.width) / ww : 1.0;
  const double sy = wh > 0 ? static_cast<double>(fb.height) / wh : 1.0;
  return {type, static_cast<float>(x * sx), static_cast<float>(fb.height - y * sy)};
}

std::vector<PointerEvent> DesktopWindow::PollEvents() {
  glfwPollEvents();
  std::vector<PointerEvent> out;
  // Swapping with an empty vector also clears the queue, so each event is returned once.
  out.swap(events_);
  return out;
}

int DesktopWindow::refreshRate() const {
  // A window knows its monitor only when full-screen; the primary one is where it opens.
  GLFWmonitor* monitor = glfwGetWindowMonitor(window_);
  if (monitor == nullptr) monitor = glfwGetPrimaryMonitor();
  const GLFWvidmode* mode = monitor != nullptr ? glfwGetVideoMode(monitor) : nullptr;
  return mode != nullptr ? mode->refreshRate : 0;
}

void DesktopWindow::SetSwapInterval(int interval) { glfwSwapInterval(interval); }

std::vector<std::string> DesktopWindow::TakeKeyPresses() {
  std::vector<std::string> out;
  out.swap(keys_);
  return out;
}

bool DesktopWindow::shouldClose() const { return glfwWindowShouldClose(window_) == GLFW_TRUE; }

void DesktopWindow::RequestClose() { glfwSetWindowShouldClose(window_, GLFW_TRUE); }

bool DesktopWindow::iconified() const {
  const FramebufferSize fb = framebufferSize();
  return glfwGetWindowAttrib(window_, GLFW_ICONIFIED) == GLFW_TRUE || fb.width <= 0 || fb.height <= 0;
}

FramebufferSize DesktopWindow::framebufferSize() const {
  FramebufferSize size;
  glfwGetFramebufferSize(window_, &size.width, &size.height);
  return size;
}

void DesktopWindow::SwapBuffers() { glfwSwapBuffers(window_); }

}  // namespace vellura
