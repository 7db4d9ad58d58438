#pragma once
// `vellura` with a window: the game as a player plays it, or a screenshot of a
// replayed run (`--screenshot FILE --frames N [--input FILE]`). In the browser
// the page's canvas is the window. What differs by platform is behind
// engine/platform/Platform.h.
#include "app/CommandLine.h"

namespace vellura {

class GameSession;

class WindowRunner {
 public:
  // Returns the process exit code; messages go to stderr as "vellura: ...".
  static int Run(const CommandLine& command_line);
  // The game Run has started and not yet ended, or null: the page's scripts
  // read its state (PageState.cpp).
  static GameSession* RunningGame();
};

}  // namespace vellura
