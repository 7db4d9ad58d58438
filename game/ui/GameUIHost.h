#pragma once
// The stage view as the in-game user interface sees it: it leads to the game
// main controller. The stage view implements it.
#include "engine/core/InterfaceRef.h"
#include "game/ui/RunningGame.h"

namespace vellura {

class GameUIHost {
 public:
  virtual InterfaceRef<RunningGame> GetGameMain() const = 0;

 protected:
  ~GameUIHost() = default;
};

}  // namespace vellura
