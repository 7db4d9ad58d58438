#pragma once
// `vellura` with a window: the game as a player plays it, or a screenshot of a
// replayed run (`--screenshot FILE --frames N [--input FILE]`).
#include "app/CommandLine.h"

namespace vellura {

class WindowRunner {
 public:
  // Returns the process exit code; messages go to stderr as "vellura: ...".
  static int Run(const CommandLine& command_line);
};

}  // namespace vellura
