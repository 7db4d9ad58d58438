#pragma once
// The idle screen: the player draws the lines. Its button would report "play".
#include "game/flow/ModeScreen.h"

namespace vellura {

class GameIdle : public ModeScreen {
 public:
  static constexpr const char* CALLBACK_CMD = "play";

 protected:
  const char* CallbackCmd() const override { return CALLBACK_CMD; }
};

}  // namespace vellura
