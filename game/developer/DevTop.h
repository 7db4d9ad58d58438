#pragma once
// The developer menu panel (child "DevTop" of the router): a developer picks a
// stage number and starts that stage directly, flips between two pages of
// buttons, and switches the debug overlay's display flag. The router hands it
// the game main controller and a callback that takes "stage_dev" with the stage
// number.
//
// Expected below the panel: "Canvas/Size/Grid" and "Canvas/Size/Grid_2" (the two
// pages), the buttons "PageChange0", "PageChange1", "StageMinus10", "StageMinus1",
// "StagePlus1", "StagePlus10", "GameStartButton", "DebugUIDisplay", the texts
// "TextStageName" and "TextDebugUIDisplay", and eight day labels under
// "Canvas/Size/Grid/DayWeek/grid/DayWeekText" (days 0..6, then "none").
#include <string>

#include "engine/core/Ref.h"
#include "game/common/Callbacks.h"
#include "game/flow/DeveloperMenu.h"
#include "game/ui/UIBase.h"

namespace vellura {

class GameMain;

class DevTop : public UIBase, public DeveloperMenu {
 public:
  static void Describe(TypeBuilder<DevTop>& t);

  void SetGameData(Ref<GameMain> game) override { game_main_ = game; }
  Ref<GameMain> GetGameData() const { return game_main_; }
  // Init, then shows the stage number and the page, then keeps `callback`.
  void StartDevTop(const CommandIntCallback& callback) override;
  // Once: collects the panel's controls and binds its eight buttons.
  void Init();
  void AddStageIndex() { ++stage_index_; }
  int GetStageIndex() const { return stage_index_; }

  // Adds `n` to the stage number, unbounded, and shows it; `b_loop` has no effect.
  void OnChangeStageIndex(int n, bool b_loop);
  // Sends "stage_dev" with the stage number as it is, negative or past the last stage.
  void OnButtonGameStart();
  // Pages step by `k` (+1 or -1), wrapping around the two pages.
  void ChangePage(int k);
  // Flips the debug overlay's display flag and says which it is now.
  void OnDebugUIDisplay();

  void OnButton_DayWeek_Minus();
  void OnButton_DayWeek_Plus();
  void OnButton_DayWeek_Clear();
  // Adds `n` to the stage-check counter, kept within 0..9999.
  void OnButtonStageCheckCommon(int n);
  void OnButton_MapCapture(int _mode);
  void OnButton_ResetTutorial() {}
  void ViewTextStageCheck() {}

  int current_page() const { return current_page_; }
  int stage_check() const { return stage_check_index; }
  const CommandIntCallback& callback() const { return callback_; }

  static constexpr const char* kShown = "表示中";
  static constexpr const char* kHidden = "非表示中";

 private:
  void ViewTextStageName();
  void ViewPage();
  void ViewTextDayWeek();
  void SetDayOfWeek(int day);

  int stage_index_ = 0;
  CommandIntCallback callback_ = NoCommandInt();
  Ref<GameMain> game_main_;
  int page_num_ = 2;
  int current_page_ = 0;
  int stage_check_index = 0;
};

}  // namespace vellura
