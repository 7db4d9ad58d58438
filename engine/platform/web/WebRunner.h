#pragma once
// Runs a world in the browser: the browser calls one frame per display refresh
// (emscripten_set_main_loop), or per n-th refresh on a display faster than the
// game's requested rate (RefreshPacer). Each frame: fit the canvas, ask for the
// game's orientation when it changed (OrientationLock), take the pointer events,
// pass them and the elapsed time to the frame function (World::Frame unless one
// is given), then draw, as the desktop loop does.
//
// Audio contexts are started by the first tap, click or key, as browsers allow
// no sooner. The page is told when the first frame that shows more than black has
// been drawn (Module.onFirstFrame), so it drops its loading screen straight onto
// the scene. The drawing buffer's pixel ratio is capped (PixelRatioCap).
#include <string>

#include "engine/platform/Platform.h"

namespace vellura {

class World;
class WebCanvas;

// Starts the loop and, once it runs, does not return: the browser owns the call
// stack from then on, so `world` and `canvas` stay alive with it. Returns 1 only
// when the loop could not start, with the reason in the world's log.
int RunWeb(World& world, WebCanvas& canvas, RunOptions options);

// Shows a message over the page in place of the game (no WebGL 2, a broken build).
void ShowPageError(const std::string& message);

}  // namespace vellura
