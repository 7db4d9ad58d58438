#include "game/flow/GameHome.h"

#include <string>

#include "engine/core/World.h"
#include "engine/io/Store.h"
#include "engine/ui/Text.h"
#include "game/common/LocalizedText.h"
#include "game/flow/GameMain.h"

namespace vellura {

void GameHome::Describe(TypeBuilder<GameHome>& t) { t.Field("stage_text_", &GameHome::stage_text_); }

std::string GameHome::StageNumber(int stored_stage_index) {
  const long long level = stored_stage_index < 0 ? 1 : static_cast<long long>(stored_stage_index) + 1;
  return std::to_string(level);
}

void GameHome::OnEnable() {
  if (!isinit_) return;
  ShowStageNumber();
  // The 0.4 s count from the frame the screen is shown, not the frame after it.
  StartEndHomeCalc();
}

void GameHome::ShowStageNumber() {
  if (!stage_text_) return;
  if (Ref<LocalizedText> label = stage_text_->gameObject().GetComponent<LocalizedText>())
    label->SetArg("n", StageNumber(world().Get<Store>().GetInt(GameMain::STAGE_INDEX_KEY)));
}

// A new wait every frame; the first to finish reports "idle", and the mode change
// that follows hides this screen, which ends the rest.
void GameHome::Update() { StartEndHomeCalc(); }

void GameHome::StartEndHomeCalc() {
  StartRoutine(WAIT_TIME, [this] { EndHomeCalc(); });
}

void GameHome::EndHomeCalc() {
  Report(CALLBACK_CMD);
  log().Info("ホーム画面終了");
}

}  // namespace vellura
