#pragma once
// Runs a world on the desktop: in a window until it is closed, or off-screen for
// a screenshot. Each frame: poll the window, pass the pointer events and the
// elapsed time to World::Frame, then draw.
#include "engine/platform/Platform.h"

namespace vellura {

class World;

// Returns the process exit code: 0 when the window was closed or the screenshot
// written; 1 on failure, with the reason in the world's log.
int RunDesktop(World& world, const RunOptions& options);

}  // namespace vellura
