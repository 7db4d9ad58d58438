#pragma once
// `vellura --headless`: runs the game without window, GL or audio device, exactly
// 1/60 s per frame unless a replay gives each frame's length, so every run is
// deterministic.
#include "app/CommandLine.h"

namespace vellura {

class HeadlessRunner {
 public:
  // Returns the process exit code; messages go to stderr as "vellura: ...".
  static int Run(const CommandLine& command_line);
};

}  // namespace vellura
