#include "game/progress/ProgressHud.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/io/Store.h"
#include "engine/ui/BackGesture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/common/GameEvents.h"
#include "game/common/ProgressKeys.h"
#include "game/common/ShowOnlyChild.h"
#include "game/gameplay/DrawLine.h"
#include "game/progress/ProgressBoard.h"
#include "game/progress/StageStars.h"
#include "game/stage/GameView.h"

namespace vellura {
namespace {

bool OneOf(const std::string& mode, std::initializer_list<const char*> modes) {
  for (const char* m : modes)
    if (mode == m) return true;
  return false;
}

}  // namespace

void ProgressHud::Describe(TypeBuilder<ProgressHud>& t) {
  t.Field("won_", &ProgressHud::won_).Field("not_won_", &ProgressHud::not_won_);
}

std::string ProgressHud::StageLabel(int stage) { return "STAGE " + std::to_string(stage + 1); }

std::string ProgressHud::TriesLine(int tries) {
  const std::string rule = "3 stars at the first try, 2 by the third, then 1";
  return (tries <= 1 ? std::string("First try!") : "Try " + std::to_string(tries)) + "\n" + rule;
}

std::string ProgressHud::EndingLine(int stage_count, int stars) {
  return "All " + std::to_string(stage_count) + " stages cleared\nwith " + std::to_string(stars) + " of " +
         std::to_string(stage_count * ProgressKeys::kMaxStars) +
         " stars.\n\nThe stages start again:\nthis is stage 1. Or replay any\nof them from STAGES.";
}

void ProgressHud::Awake() {
  SetupUI();
  board_ = &gameObject().Require<ProgressBoard>();
  GameObject& size = gameObject().Child("Canvas/Size");
  stage_label_ = &size.Child("Hud/StagePlate");
  stages_button_ = &size.Child("Hud/StagesButton");
  settings_button_ = &size.Child("Hud/SettingsButton");
  result_ = &size.Child("Result");
  panels_ = &size.Child("Panels");
  for (const char* star : {"Star1", "Star2", "Star3"}) stars_.push_back(&result_->Child(star).Require<Image>());
  Ref<ProgressHud> self = this;
  AddButtonCallback("StagesButton", [self] { self->OpenPanel("StageSelect"); });
  AddButtonCallback("SettingsButton", [self] { self->OpenPanel("Settings"); });
  for (const Ref<Button>& button : uilist_button)
    if (button->gameObject().name() == "CloseButton") button->onClick().AddListener([self] { self->ClosePanel(); });
  ClosePanel();
}

void ProgressHud::LateUpdate() {
  GameEvents& events = world().Get<GameEvents>();
  if (events.mode() != mode_) OnModeEntered(events.mode());
  if (world().Get<BackGesture>().TakeRequest()) ClosePanel();
  ShowHud(mode_, board_->PlayedStage());
}

void ProgressHud::OnModeEntered(const std::string& mode) {
  mode_ = mode;
  // A new stage or its flight closes what was open for the last one.
  if (OneOf(mode, {"Home", "Play"})) ClosePanel();
  const ProgressBoard::Clear& clear = board_->last_clear();
  const bool cleared_now = mode == "Success" && clear.stage >= 0 && clear.stage == board_->PlayedStage();
  ShowResult(cleared_now);
  // Told over the stage that comes next, so it can say what that one is.
  if (mode == "Home" && board_->TakeEndingDue()) {
    if (const Ref<Text> line = GetText("EndingText"))
      line->SetText(EndingLine(board_->StageCount(), StageStars::Total(world().Get<Store>(), board_->StageCount())));
    OpenPanel("Ending");
  }
}

void ProgressHud::ShowHud(const std::string& mode, int stage) {
  const bool on_stage = stage >= 0;
  SetActive(stage_label_, on_stage && OneOf(mode, {"Idle", "Play", "Success", "Fail"}));
  SetActive(stages_button_, on_stage && OneOf(mode, {"Idle", "Success", "Fail"}));
  SetActive(settings_button_, on_stage);
  if (const Ref<Text> text = GetText("StageText"); text && on_stage) text->SetText(StageLabel(stage));
}

void ProgressHud::ShowResult(bool shown) {
  SetActive(result_, shown);
  if (!shown) return;
  const ProgressBoard::Clear& clear = board_->last_clear();
  for (size_t i = 0; i < stars_.size(); ++i) stars_[i]->SetColor(static_cast<int>(i) < clear.stars ? won_ : not_won_);
  if (const Ref<Text> tries = GetText("TriesText")) tries->SetText(TriesLine(clear.tries));
  if (const Ref<Text> hint = GetText("HintText")) SetActive(&hint->gameObject(), clear.hinted);
  if (const Ref<Text> best = GetText("BestText"))
    best->SetText(clear.previous_best > 0 && clear.stars > clear.previous_best ? "NEW BEST!" : "");
}

void ProgressHud::OpenPanel(const std::string& name) {
  ShowOnlyChild(*panels_, name);
  KeepDrawing(false);
  world().Get<GameEvents>().Emit("button");
}

void ProgressHud::ClosePanel() {
  ShowOnlyChild(*panels_, "");
  KeepDrawing(true);
}

// A finger on an open panel must not draw a line on the stage below it.
void ProgressHud::KeepDrawing(bool drawing) {
  world().Get<BackGesture>().SetPanelOpen(!drawing);
  if (const Ref<GameView> view = board_->view_; view && view->GetDrawLine()) view->GetDrawLine()->SetEnabled(drawing);
}

std::string ProgressHud::OpenPanelName() const {
  for (int i = 0; i < panels_->childCount(); ++i)
    if (panels_->GetChild(i).activeSelf()) return panels_->GetChild(i).name();
  return "";
}

void ProgressHud::SetActive(const Ref<GameObject>& object, bool active) {
  if (object->activeSelf() != active) object->SetActive(active);
}

}  // namespace vellura
