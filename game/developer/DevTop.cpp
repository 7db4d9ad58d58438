/*
 * Runs the developer menu: a stage number to start from, two pages of controls, and flags for the
 * debug overlay and the day of the week. StartDevTop sets up the buttons if that is still to be
 * done, draws the current state and keeps the callback. Starting a stage or capturing a map goes
 * out through that callback as a command name with a number. The flags are held in DeveloperFlags,
 * where DebugUI reads the display flag.
 */
#include "game/developer/DevTop.h"

#include <algorithm>
#include <cstdint>

#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "game/developer/DeveloperFlags.h"

namespace vellura {
namespace {

constexpr int kStageCheckMax = 9999;
// Days run from 0 to 6, and a negative day means none is set.
constexpr int kLastDay = 6;
constexpr int kNoDayLabel = 7;  // the label shown when no day is set

}  // namespace

void DevTop::Describe(TypeBuilder<DevTop>& t) {
  // The controls the panel binds itself need no operations; these have no
  // binding of their own, so a scene button may call them.
  t.Operation("OnButton_DayWeek_Minus", &DevTop::OnButton_DayWeek_Minus);
  t.Operation("OnButton_DayWeek_Plus", &DevTop::OnButton_DayWeek_Plus);
  t.Operation("OnButton_DayWeek_Clear", &DevTop::OnButton_DayWeek_Clear);
  t.Operation("OnButtonStageCheckCommon", &DevTop::OnButtonStageCheckCommon);
  t.Operation("OnButton_MapCapture", &DevTop::OnButton_MapCapture);
  t.Operation("OnButton_ResetTutorial", &DevTop::OnButton_ResetTutorial);
}

// On a later call the stage number and the page stay as they were left; the callback is replaced.
void DevTop::StartDevTop(const CommandIntCallback& callback) {
  Init();
  ViewTextStageName();
  ViewPage();
  callback_ = callback;
}

void DevTop::Init() {
  if (b_ui_setuped) return;
  SetupUI();
  Ref<DevTop> self = this;
  AddButtonCallback("PageChange1", [self] { self->ChangePage(1); });
  AddButtonCallback("PageChange0", [self] { self->ChangePage(-1); });
  AddButtonCallback("StageMinus10", [self] { self->OnChangeStageIndex(-10, false); });
  AddButtonCallback("StageMinus1", [self] { self->OnChangeStageIndex(-1, false); });
  AddButtonCallback("StagePlus1", [self] { self->OnChangeStageIndex(1, false); });
  AddButtonCallback("StagePlus10", [self] { self->OnChangeStageIndex(10, false); });
  AddButtonCallback("GameStartButton", [self] { self->OnButtonGameStart(); });
  AddButtonCallback("DebugUIDisplay", [self] { self->OnDebugUIDisplay(); });
}

void DevTop::OnChangeStageIndex(int n, bool /*b_loop*/) {
  stage_index_ += n;
  ViewTextStageName();
}

void DevTop::OnButtonGameStart() {
  // The menu may be closed by the callback; it runs from a copy.
  const CommandIntCallback callback = callback_;
  callback("stage_dev", stage_index_);
}

void DevTop::ChangePage(int k) {
  // Wraps in both directions. With page_num_ at 2, going back from page 0 gives -1, raised to 1;
  // going on from page 1 gives 2, which becomes 0. page_num_ must be above 0, or the loop would
  // not end.
  int p = current_page_ + k;
  while (p < 0) p += page_num_;
  current_page_ = p % page_num_;
  ViewPage();
}

void DevTop::OnDebugUIDisplay() {
  // Bound by reference, so the flip below changes the shared flag and not a local copy.
  bool& display = world().Get<DeveloperFlags>().display_;
  display = !display;
  GetText("TextDebugUIDisplay")->SetText(display ? kShown : kHidden);
}

// Stops at 0 rather than wrapping. With no day set, -1 becomes -2 and is raised to 0, so Minus
// also selects the first day.
void DevTop::OnButton_DayWeek_Minus() { SetDayOfWeek(std::max(world().Get<DeveloperFlags>().day_of_week_ - 1, 0)); }

void DevTop::OnButton_DayWeek_Plus() {
  // Stops at 6; from no day, -1 plus 1 gives 0.
  SetDayOfWeek(std::min(world().Get<DeveloperFlags>().day_of_week_ + 1, kLastDay));
}

void DevTop::OnButton_DayWeek_Clear() { SetDayOfWeek(-1); }

void DevTop::OnButtonStageCheckCommon(int n) {
  // Added in 64 bits so that a large n cannot overflow before the clamp: 9990 plus 20 is 10010 and
  // is held at 9999.
  const int64_t sum = static_cast<int64_t>(stage_check_index) + n;
  stage_check_index = static_cast<int>(std::clamp<int64_t>(sum, 0, kStageCheckMax));
}

void DevTop::OnButton_MapCapture(int _mode) {
  // Called from a copy, as in OnButtonGameStart, because the call may replace or destroy the
  // member.
  const CommandIntCallback callback = callback_;
  callback("map_capture", _mode);
}

void DevTop::ViewTextStageName() { GetText("TextStageName")->SetText(std::to_string(stage_index_)); }

void DevTop::ViewPage() {
  // Only pages 0 and 1 have a grid; on any other page the grids stay as they were.
  if (current_page_ != 0 && current_page_ != 1) return;
  gameObject().Child("Canvas/Size/Grid").SetActive(current_page_ == 0);
  gameObject().Child("Canvas/Size/Grid_2").SetActive(current_page_ == 1);
}

void DevTop::SetDayOfWeek(int day) {
  world().Get<DeveloperFlags>().day_of_week_ = day;
  ViewTextDayWeek();
}

void DevTop::ViewTextDayWeek() {
  const int day = world().Get<DeveloperFlags>().day_of_week_;
  // Day 3 picks label 3, and -1 picks label 7.
  const int shown = day < 0 ? kNoDayLabel : day;
  GameObject& labels = gameObject().Child("Canvas/Size/Grid/DayWeek/grid/DayWeekText");
  // A label is matched by its place among the children, so their order in the scene must follow
  // the day numbers, with the "no day" label at index 7.
  for (int i = 0; i < labels.childCount(); ++i) labels.GetChild(i).SetActive(i == shown);
}

}  // namespace vellura
