#pragma once
// Runs a world on the desktop: in a window until it is closed, or off-screen for
// a screenshot. Each frame: poll the window, pass the pointer events and the
// elapsed time to World::Frame, then draw.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Input.h"
#include "engine/platform/DesktopWindow.h"

namespace vellura {

class World;

struct DesktopOptions {
  WindowOptions window;
  // Non-empty: render `frames` frames of 1/60 s into a `width` x `height`
  // off-screen image (no window shows) and write the last one to this PNG file.
  std::string screenshot;
  int frames = 1;
  int width = 1080;
  int height = 1920;
  // Called instead of World::Frame when set (a game session that wraps the world).
  std::function<void(double dt, const std::vector<PointerEvent>& events)> frame;
  // Called for each key pressed in the window ("F1", "Escape"), before the frame.
  std::function<void(const std::string& key)> key;
};

// Returns the process exit code: 0 when the window was closed or the screenshot
// written; 1 on failure, with the reason in the world's log.
int RunDesktop(World& world, const DesktopOptions& options);

}  // namespace vellura
