#pragma once
// The game's mode machine as the gameplay components see it: they read whether
// the game is at home or in play, and report to it "play" (every helicopter
// holds a line), "success" (everyone is rescued) and "fail" (a crash). The mode
// machine of the game's flow implements it.
#include <string>

namespace vellura {

class PlayMode {
 public:
  virtual bool IsHome() const = 0;
  virtual bool IsPlay() const = 0;
  virtual void ChangeGameMode(const std::string& cmd) = 0;

 protected:
  ~PlayMode() = default;
};

}  // namespace vellura
