#pragma once
// The debug overlay beside the game (child "DebugUI" of the game main controller).
// The game switches it off at every start and restart.
#include "engine/core/Ref.h"
#include "game/flow/Callbacks.h"
#include "game/ui/UIBase.h"

namespace vellura {

class App;
class GameMain;
class GameMode;
class GameObject;

class DebugUI : public UIBase {
 public:
  static void Describe(TypeBuilder<DebugUI>& t);

  // Sets the overlay's own object inactive.
  void ClearAll();
  // Once: hides "Canvas/Size/ButtonSwitch" and "Canvas/Size/Popup".
  void Init();
  void SetCallBack(const CommandCallback& func) { callback_ = func; }

  Ref<App> app_;             // set in the scene
  Ref<GameMain> game_main_;  // set in the scene
  Ref<GameMode> game_mode_;  // set in the scene

 private:
  CommandCallback callback_ = NoCommand();
  bool isinit_ = false;
};

}  // namespace vellura
