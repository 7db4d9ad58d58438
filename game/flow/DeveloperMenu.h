#pragma once
// The developer menu as the router sees it (its child "DevTop"): the router
// hands it the game main controller and starts it with the callback that takes
// the menu's commands. The developer tools implement it.
#include "engine/core/Ref.h"
#include "game/common/Callbacks.h"

namespace vellura {

class GameMain;

class DeveloperMenu {
 public:
  virtual void SetGameData(Ref<GameMain> game) = 0;
  virtual void StartDevTop(const CommandIntCallback& callback) = 0;

 protected:
  ~DeveloperMenu() = default;
};

}  // namespace vellura
