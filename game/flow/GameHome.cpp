#include "game/flow/GameHome.h"

#include "engine/core/Log.h"

namespace vellura {

void GameHome::OnEnable() {
  // The 0.4 s count from the frame the screen is shown, not the frame after it.
  if (isinit_) StartEndHomeCalc();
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
