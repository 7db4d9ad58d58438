#pragma once
// The desktop window: GLFW with an OpenGL ES 3.0 context made through EGL (so it
// also runs under Xvfb with Mesa). Portrait 9:16, resizable, v-synced. The left
// mouse button is the primary pointer, reported in framebuffer pixels with the
// origin at the bottom-left.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Input.h"

struct GLFWwindow;

namespace vellura {

struct WindowOptions {
  std::string title = "Vellura";
  int width = 0;  // 0 x 0: the largest 9:16 window that fits the monitor
  int height = 0;
  bool visible = true;
  bool vsync = true;
  bool resizable = true;
};

struct FramebufferSize {
  int width = 0;
  int height = 0;
};

class DesktopWindow {
 public:
  // Throws DisplayError when there is no display or no OpenGL ES 3 context.
  explicit DesktopWindow(const WindowOptions& options = {});
  ~DesktopWindow();
  DesktopWindow(const DesktopWindow&) = delete;
  DesktopWindow& operator=(const DesktopWindow&) = delete;

  // Handles the window system's events; returns the pointer's since the last call.
  std::vector<PointerEvent> PollEvents();
  // The keys pressed since the last call, by name ("F1", "Escape"); keys the
  // game has no use for are not reported.
  std::vector<std::string> TakeKeyPresses();
  bool shouldClose() const;
  void RequestClose();
  FramebufferSize framebufferSize() const;
  // Minimised to the task bar (or a framebuffer of no size).
  bool iconified() const;
  void SwapBuffers();
  // The refresh rate of the monitor the window is mostly on, in Hz; 0 when unknown.
  int refreshRate() const;
  // Refreshes per shown frame (0: no v-sync).
  void SetSwapInterval(int interval);

 private:
  struct Callbacks;
  PointerEvent EventAt(PointerEvent::Type type, double x, double y) const;

  GLFWwindow* window_ = nullptr;
  std::vector<PointerEvent> events_;
  std::vector<std::string> keys_;
  bool pressed_ = false;
};

}  // namespace vellura
