/*
 * Drives the in-game progress display by polling. Each LateUpdate compares the mode held by
 * GameEvents with the last one seen, runs the one-time work of a newly entered mode, handles a
 * back request and refreshes the plate and buttons. Result and ending texts come from the
 * ProgressBoard on the same object. Opening and closing panels goes through one pair of methods,
 * which also switch line drawing off and on.
 */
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
#include "game/common/LocalizedText.h"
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

// The line under the stars: "First try!" / "Try {n}", each with the rule that
// gave the stars.
const char* TriesKey(int tries) { return tries <= 1 ? "first_try" : "try_n"; }

}  // namespace

void ProgressHud::Describe(TypeBuilder<ProgressHud>& t) {
  t.Field("won_", &ProgressHud::won_).Field("not_won_", &ProgressHud::not_won_);
}

// The last call, ClosePanel, uses both panels_ and board_, so they must be set before it. It
// leaves the hud starting with no panel open and drawing enabled.
void ProgressHud::Awake() {
  SetupUI();
  board_ = &gameObject().Require<ProgressBoard>();
  GameObject& size = gameObject().Child("Canvas/Size");
  stage_label_ = &size.Child("Hud/StagePlate");
  stages_button_ = &size.Child("Hud/StagesButton");
  settings_button_ = &size.Child("Hud/SettingsButton");
  result_ = &size.Child("Result");
  panels_ = &size.Child("Panels");
  // The order matters: ShowResult colours the stars by their position in this list.
  for (const char* star : {"Star1", "Star2", "Star3"}) stars_.push_back(&result_->Child(star).Require<Image>());
  Ref<ProgressHud> self = this;
  AddButtonCallback("StagesButton", [self] { self->OpenPanel("StageSelect"); });
  AddButtonCallback("SettingsButton", [self] { self->OpenPanel("Settings"); });
  // Several panels can each have a button of this name, so every match gets the callback.
  for (const Ref<Button>& button : uilist_button)
    if (button->gameObject().name() == "CloseButton") button->onClick().AddListener([self] { self->ClosePanel(); });
  ClosePanel();
}

void ProgressHud::LateUpdate() {
  GameEvents& events = world().Get<GameEvents>();
  // OnModeEntered stores the new mode, so its work runs once per change rather than on each frame.
  if (events.mode() != mode_) OnModeEntered(events.mode());
  if (world().Get<BackGesture>().TakeRequest()) ClosePanel();
  // Refreshed each frame because the built stage can change while the mode stays the same.
  ShowHud(mode_, board_->PlayedStage());
}

void ProgressHud::OnModeEntered(const std::string& mode) {
  mode_ = mode;
  // A new stage or its flight closes what was open for the last one.
  if (OneOf(mode, {"Home", "Play"})) ClosePanel();
  const ProgressBoard::Clear& clear = board_->last_clear();
  // last_clear outlives its stage, so the stage must match the one being played; otherwise a
  // success the board did not record could show the stars of another stage.
  const bool cleared_now = mode == "Success" && clear.stage >= 0 && clear.stage == board_->PlayedStage();
  ShowResult(cleared_now);
  // Told over the stage that comes next, so it can say what that one is.
  if (mode == "Home" && board_->TakeEndingDue()) {
    // The texts are optional: a scene without this line still opens the panel.
    if (const Ref<LocalizedText> line = Line("EndingText")) {
      const int count = board_->StageCount();
      line->SetArg("n", std::to_string(count));
      line->SetArg("stars", std::to_string(StageStars::Total(world().Get<Store>(), count)));
      line->SetArg("max", std::to_string(count * ProgressKeys::kMaxStars));
    }
    // This has to follow the ClosePanel above, which also runs on entering "Home" and would
    // otherwise shut the ending again.
    OpenPanel("Ending");
  }
}

void ProgressHud::ShowHud(const std::string& mode, int stage) {
  const bool on_stage = stage >= 0;
  SetActive(stage_label_, on_stage && OneOf(mode, {"Idle", "Play", "Success", "Fail"}));
  SetActive(stages_button_, on_stage && OneOf(mode, {"Idle", "Success", "Fail"}));
  SetActive(settings_button_, on_stage);
  // Stages count from 0 in code and from 1 on screen.
  if (const Ref<LocalizedText> text = Line("StageText"); text && on_stage) text->SetArg("n", std::to_string(stage + 1));
}

void ProgressHud::ShowResult(bool shown) {
  SetActive(result_, shown);
  if (!shown) return;
  const ProgressBoard::Clear& clear = board_->last_clear();
  // With 2 stars won, positions 0 and 1 get the won colour and position 2 the other.
  for (size_t i = 0; i < stars_.size(); ++i) stars_[i]->SetColor(static_cast<int>(i) < clear.stars ? won_ : not_won_);
  if (const Ref<LocalizedText> tries = Line("TriesText")) {
    tries->SetKey(TriesKey(clear.tries));
    tries->SetArg("n", std::to_string(clear.tries));
  }
  if (const Ref<LocalizedText> hint = Line("HintText")) SetActive(&hint->gameObject(), clear.hinted);
  // A new best needs earlier stars to beat: going from 1 to 3 counts, while a first clear, with a
  // previous best of 0, does not.
  if (const Ref<LocalizedText> best = Line("BestText"))
    best->SetKey(clear.previous_best > 0 && clear.stars > clear.previous_best ? "new_best" : "");
}

void ProgressHud::OpenPanel(const std::string& name) {
  ShowOnlyChild(*panels_, name);
  KeepDrawing(false);
  world().Get<GameEvents>().Emit("button");
}

// Also runs when no panel is open, for example on entering "Play"; repeating it just sets the same
// state again.
void ProgressHud::ClosePanel() {
  ShowOnlyChild(*panels_, "");
  KeepDrawing(true);
}

// A finger on an open panel must not draw a line on the stage below it.
void ProgressHud::KeepDrawing(bool drawing) {
  // The back gesture is told the opposite of the drawing state: a panel is open exactly when
  // drawing is off.
  world().Get<BackGesture>().SetPanelOpen(!drawing);
  if (const Ref<GameView> view = board_->view_; view && view->GetDrawLine()) view->GetDrawLine()->SetEnabled(drawing);
}

// Null when either the Text or its LocalizedText is absent, so callers test the result before
// using it.
Ref<LocalizedText> ProgressHud::Line(const std::string& name) const {
  const Ref<Text> text = GetText(name);
  return text ? text->gameObject().GetComponent<LocalizedText>() : Ref<LocalizedText>();
}

std::string ProgressHud::OpenPanelName() const {
  for (int i = 0; i < panels_->childCount(); ++i)
    if (panels_->GetChild(i).activeSelf()) return panels_->GetChild(i).name();
  return "";
}

// ShowHud calls this on each frame, so an object already in the wanted state is left untouched.
void ProgressHud::SetActive(const Ref<GameObject>& object, bool active) {
  if (object->activeSelf() != active) object->SetActive(active);
}

}  // namespace vellura
