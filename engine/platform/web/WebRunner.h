#pragma once
// Runs a world in the browser: the browser calls one frame per display refresh
// (emscripten_set_main_loop). Each frame: fit the canvas, take the pointer
// events, pass them and the elapsed time to the frame function (World::Frame
// unless one is given), then draw, as the desktop loop does.
//
// Audio contexts are started by the first tap, click or key, as browsers allow
// no sooner. The page is told when the first frame has been drawn
// (Module.onFirstFrame), so it can drop its loading screen.
#include <functional>
#include <vector>

#include "engine/core/Input.h"

namespace vellura {

class World;
class WebCanvas;

struct WebOptions {
  // Called instead of World::Frame when set (a game session that wraps the world).
  std::function<void(double dt, const std::vector<PointerEvent>& events)> frame;
  // Keep the safe area of the page (notches); off when a test sets its own.
  bool page_safe_area = true;
};

// Starts the loop and, once it runs, does not return: the browser owns the call
// stack from then on, so `world` and `canvas` stay alive with it. Returns 1 only
// when the loop could not start, with the reason in the world's log.
int RunWeb(World& world, WebCanvas& canvas, WebOptions options);

// Shows a message over the page in place of the game (no WebGL 2, a broken build).
void ShowPageError(const std::string& message);

}  // namespace vellura
