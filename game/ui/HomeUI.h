#pragma once
// A home screen's user interface, the same shape as the in-game one: the whole
// interface under "UI", three areas under "UI/Canvas/Size" and a front layer
// "UI/CanvasFront/Size/WaitScreen" that covers the screen while waiting. It
// reports to its owner through a command callback.
#include <utility>

#include "engine/core/Ref.h"
#include "game/common/Callbacks.h"
#include "game/ui/UIBase.h"

namespace vellura {

class GameObject;
class GameView;

class HomeUI : public UIBase {
 public:
  void SetGameView(Ref<GameView> obj) { game_view_ = obj; }
  void SetCallBack(CommandCallback func) { callback_ = std::move(func); }
  // Once: collects the buttons and texts, then finds the three areas (a missing
  // one stops with an error that names its path).
  void Init();
  void ClearAll() {}
  void SetVisibleWaitScreen(bool active);
  void SetVisibleUI(bool active);

  const CommandCallback& callback() const { return callback_; }
  Ref<GameObject> ui_center() const { return ui_center_; }
  Ref<GameObject> ui_right() const { return ui_right_; }
  Ref<GameObject> ui_left() const { return ui_left_; }
  Ref<GameView> game_view() const { return game_view_; }

 private:
  CommandCallback callback_ = NoCommand();
  Ref<GameObject> ui_center_;
  Ref<GameObject> ui_right_;
  Ref<GameObject> ui_left_;
  Ref<GameView> game_view_;
};

}  // namespace vellura
