#include "game/flow/GameSuccess.h"

#include "engine/anim/Animator.h"
#include "engine/core/World.h"
#include "game/flow/Fade.h"
#include "game/flow/GameMain.h"

namespace vellura {

void GameSuccess::InitScreen() {
  effect_ = &gameObject().Child("PosTest/Rot/Zoom/eff_paper");
  effect_->SetActive(false);
  animator_ = GetComponent<Animator>();
}

void GameSuccess::OnEnable() {
  if (effect_) effect_->SetActive(true);
  if (animator_) animator_->SetInteger("anim_num", ANIMATION_NUMBER);
}

void GameSuccess::Update() {
  if (!fade_ || !PointerWentDown()) return;
  fade_->mode_ = Fade::FADE_TYPE::FADE_OUTIN;
  fade_->gameObject().SetActive(true);  // starts the fade; a shown overlay is not started again
  StartRoutine(WAIT_TIME, [this] { EndSuccessCalc(); });
}

void GameSuccess::EndSuccessCalc() {
  Report(CALLBACK_CMD);
  game_main_->Restart();  // hides this screen; the steps below still run
  effect_->SetActive(false);
  log().Info("成功画面終了");
  dev_callback_();
}

}  // namespace vellura
