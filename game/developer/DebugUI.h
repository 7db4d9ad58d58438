#pragma once
// The debug overlay beside the game (child "DebugUI" of the game main
// controller): buttons that restart the game, jump the mode to the home, success
// or failure screen, open two pop-up pages, or bring up the developer menu. Each
// writes its fixed message to the log first.
//
// The game switches the overlay off at every start and restart. Each time it
// becomes enabled it shows its canvas when the display flag (DeveloperFlags) is on
// and hides it otherwise; an overlay without a canvas switches itself off.
//
// Scene form: {"type": "DebugUI", "app_": "App", "game_main_": "App/GameMain",
//   "game_mode_": "App/GameMain/GameMode", "canvas_": ".../DebugUI/Canvas",
//   "size_": ".../Canvas/Size", "popup_ui1_": ".../Size/Popup", "popup_ui2_": ".../Size/Popup2"}
// The pages "Buttons", "Popup" and "Popup2" are children of `size_`; the handlers
// are operations, so the overlay's buttons name them in the scene.
#include <string>

#include "engine/core/Ref.h"
#include "game/common/Callbacks.h"
#include "game/flow/DebugOverlay.h"
#include "game/ui/UIBase.h"

namespace vellura {

class App;
class GameMain;
class GameMode;
class GameObject;

class DebugUI : public UIBase, public DebugOverlay {
 public:
  static void Describe(TypeBuilder<DebugUI>& t);

  void OnEnable() override;

  // Sets the overlay's own object inactive.
  void ClearAll() override;
  // Once: hides "Canvas/Size/ButtonSwitch" and "Canvas/Size/Popup".
  void Init();
  void SetCallBack(const CommandCallback& func) { callback_ = func; }
  // True while the first or the second pop-up page is shown.
  bool IsShowPopup() const;
  // Hides every page, then shows `name` and returns it; "all" (or a name that is
  // not a page) leaves every page hidden and returns null.
  Ref<GameObject> VisibleChildByName(const std::string& name);

  void OnOpenPopup1();
  void OnOpenPopup2();
  void ClosePopup();
  void OnRestart();
  void OnBackHome();
  void OnBackSuccess();
  void OnBackFail();
  void OnStartDevTop();

  Ref<App> app_;             // set in the scene
  Ref<GameMain> game_main_;  // set in the scene
  Ref<GameMode> game_mode_;  // set in the scene

  Ref<GameObject> canvas_;
  Ref<GameObject> size_;
  Ref<GameObject> popup_ui1_;
  Ref<GameObject> popup_ui2_;

 private:
  // Logs `message`, runs `action`, then shows `page`.
  template <class F>
  void Handle(const char* message, F&& action, const char* page);

  CommandCallback callback_ = NoCommand();
  bool isinit_ = false;
};

}  // namespace vellura
