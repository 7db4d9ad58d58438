#pragma once
// A long headless run of the real game, played as players and developers play it:
// stages cleared with their reference solutions, helicopters flown into each
// other, lines that run out, retries from the failure screen and from the in-game
// RETRY button, developer games started from the developer menu and left with
// the menu key, and a recorded session replayed again and again in fresh worlds.
//
// At the start of every stage (the moment it waits for lines) the soak takes a
// sample of what the world and the process hold. A leak shows as a stage that
// holds more the next time it is played, or as heap that a world leaves behind.
#include <cstdint>
#include <memory>
#include <string>

#include "app/Replay.h"
#include "tests/robustness/HeadlessPlayer.h"
#include "tests/robustness/SoakReport.h"

namespace vellura::test {

class SoakSession;

class Soak {
 public:
  explicit Soak(int64_t frames);
  ~Soak();
  // Plays about `frames` frames (the last replay may run past them).
  SoakReport Run();

 private:
  std::unique_ptr<SoakSession> Open(const std::string& kind, HeadlessPlayer::Options options,
                                    std::unique_ptr<Replay> replay = nullptr);
  // The world's errors and frames counted, the world destroyed, the heap it left read.
  void Close(std::unique_ptr<SoakSession> session);
  void PlayerWorld(int64_t until);
  void DeveloperWorld(int64_t until);
  void ReplayLoop(int64_t until);

  int64_t budget_;
  int64_t frames_done_ = 0;  // of worlds already closed
  int worlds_ = 0;
  SoakReport report_;
};

}  // namespace vellura::test
