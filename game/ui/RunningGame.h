#pragma once
// The game a screen belongs to, as the screens see it: its reset button starts
// it again. The game main controller implements it.
namespace vellura {

class RunningGame {
 public:
  // Starts the running game again: the current stage is built anew.
  virtual void Restart() = 0;

 protected:
  ~RunningGame() = default;
};

}  // namespace vellura
