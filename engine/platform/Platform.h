#pragma once
// The seam between the game and the machine it runs on.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Input.h"

namespace vellura {

// How a backend's frame loop runs a world: one struct for every runner (the
// desktop window, the desktop screenshot, the browser). A backend leaves alone
// what it has no use for; the browser takes no screenshots and reports no keys.
struct RunOptions {
  // Called once a frame in place of World::Frame when set (a game session that wraps the world).
  std::function<void(double dt, const std::vector<PointerEvent>& events)> frame;
  // Called for each key pressed ("F1", "Escape"), before that frame's call.
  std::function<void(const std::string& key)> key;
  // Non-empty: render `frames` frames of 1/60 s into a `width` x `height`
  // off-screen image (no window shows) and write the last one to this PNG file.
  std::string screenshot;
  int frames = 1;
  int width = 1080;
  int height = 1920;
  // Keep the page's safe area (notches) up to date; off when a test sets its own.
  // The desktop has no notches: its safe area is the whole window.
  bool page_safe_area = true;
};

}  // namespace vellura
