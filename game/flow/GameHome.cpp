#include "game/flow/GameHome.h"

#include <string>

#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "game/common/LocalizedText.h"
#include "game/flow/GameMain.h"
#include "game/stage/GameView.h"

namespace vellura {

void GameHome::Describe(TypeBuilder<GameHome>& t) { t.Field("stage_text_", &GameHome::stage_text_); }

std::string GameHome::StageNumber(int stage_index) {
  const long long level = stage_index < 0 ? 1 : static_cast<long long>(stage_index) + 1;
  return std::to_string(level);
}

void GameHome::OnEnable() {
  if (!isinit_) return;
  ShowStageNumber();
  // The 0.4 s count from the frame the screen is shown, not the frame after it.
  StartEndHomeCalc();
}

// The stage being played, numbered as it is: after the last stage the first
// comes again as "STAGE 1", and a replay shows its own number. Before the
// build the stage the progress names stands in.
void GameHome::ShowStageNumber() {
  if (!stage_text_ || !game_main_) return;
  const GameView& view = *game_main_->GetGameView();
  if (Ref<LocalizedText> label = stage_text_->gameObject().GetComponent<LocalizedText>())
    label->SetArg("n", StageNumber(view.built_stage_ >= 0 ? view.built_stage_ : view.ProgressStage()));
}

// A new wait every frame; the first to finish reports "idle", and the mode change
// that follows hides this screen, which ends the rest.
void GameHome::Update() {
  ShowStageNumber();
  StartEndHomeCalc();
}

void GameHome::StartEndHomeCalc() {
  StartRoutine(WAIT_TIME, [this] { EndHomeCalc(); });
}

void GameHome::EndHomeCalc() {
  Report(CALLBACK_CMD);
  log().Info("ホーム画面終了");
}

}  // namespace vellura
