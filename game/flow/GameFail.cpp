/*
 * Ends the failure screen by one shared path, EndNow, reached from a tap or from the delayed
 * routine.
 */
#include "game/flow/GameFail.h"

#include "engine/anim/Animator.h"
#include "engine/core/World.h"
#include "game/flow/Fade.h"
#include "game/flow/GameMain.h"

namespace vellura {

void GameFail::Describe(TypeBuilder<GameFail>& t) { t.Operation("StartEndFailCalc", &GameFail::StartEndFailCalc); }

void GameFail::InitScreen() { animator_ = GetComponent<Animator>(); }

void GameFail::OnEnable() {
  // The animator is null until InitScreen has run, so an earlier activation plays nothing.
  if (animator_) animator_->SetInteger("anim_num", ANIMATION_NUMBER);
}

void GameFail::Update() {
  // A tap restarts the same stage at once: no fade, no wait.
  if (fade_ && PointerWentDown()) EndNow();
}

void GameFail::StartEndFailCalc() {
  StartRoutine(WAIT_TIME, [this] { EndFailCalc(); });
}

void GameFail::EndNow() {
  // The report goes out before Restart, which clears the game and starts it again.
  Report(CALLBACK_CMD);
  game_main_->Restart();
  log().Info("失敗画面終了");
}

void GameFail::EndFailCalc() {
  fade_->mode_ = Fade::FADE_TYPE::NONE;
  EndNow();
}

}  // namespace vellura
