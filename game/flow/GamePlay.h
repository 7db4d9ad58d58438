#pragma once
// The play screen: the helicopters fly their lines.
#include "game/common/Callbacks.h"
#include "game/flow/ModeScreen.h"

namespace vellura {

class GamePlay : public ModeScreen {
 public:
  static constexpr const char* CALLBACK_CMD = "play";

  Action dev_callback_ = NoAction();  // developer hook; nothing calls it

 protected:
  const char* CallbackCmd() const override { return CALLBACK_CMD; }
};

}  // namespace vellura
