#pragma once
// The in-game user interface, on the child "GameUI" of the stage view: one panel
// per game mode under "UI/Canvas/Size" (the mode machine shows exactly one) and
// the reset button, which builds the current stage anew.
#include <string>

#include "engine/core/InterfaceRef.h"
#include "engine/core/Ref.h"
#include "game/ui/GameUIHost.h"
#include "game/ui/UIBase.h"

namespace vellura {

class GameObject;

class GameUI : public UIBase {
 public:
  static void Describe(TypeBuilder<GameUI>& t);

  void SetGameView(InterfaceRef<GameUIHost> obj) { game_view_ = obj; }
  void Init();
  void ClearAll() {}
  void SetVisibleUI(bool active);
  void SetVisibleWaitScreen(bool active);
  // Hides every panel, then shows `child_name` and returns it; null when there is
  // no such panel (every panel stays hidden).
  Ref<GameObject> VisibleChildByName(const std::string& child_name);
  // The "ResetButton" click: restarts the running game; "Stage_Index" stays.
  void OnReset();

  InterfaceRef<GameUIHost> game_view_;  // set by the stage view before Init

 private:
  Ref<GameObject> size_;
  Ref<GameObject> play_ui_;
  Ref<GameObject> play_center_;
  Ref<GameObject> play_right_;
  Ref<GameObject> play_left_;
  Ref<GameObject> clear_ui_;
  Ref<GameObject> fail_ui_;
};

}  // namespace vellura
