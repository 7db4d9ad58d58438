#pragma once
// What a helicopter and a person share: a colour, the mode machine they read
// (their routines act only while the game is in play) and the callback that
// tells their controller one of them arrived.
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/InterfaceRef.h"
#include "game/common/Callbacks.h"
#include "game/gameplay/PlayMode.h"

namespace vellura {

class ColoredAction : public Component {
 public:
  void SetColor(int color) { color_ = color; }
  int GetColor() const { return color_; }
  void SetGameMode(InterfaceRef<PlayMode> game_mode) { game_mode_ = game_mode; }
  void SetCallback(Action func) { callback_ = std::move(func); }

  int color_ = 0;
  InterfaceRef<PlayMode> game_mode_;
  Action callback_ = NoAction();

 protected:
  bool InPlay() const { return game_mode_->IsPlay(); }
};

}  // namespace vellura
