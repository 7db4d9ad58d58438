#include "game/flow/Fade.h"

#include "engine/anim/Animator.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"

namespace vellura {

void Fade::Describe(TypeBuilder<Fade>& t) {
  t.Field("mode_", &Fade::mode_).Field("is_debug_", &Fade::is_debug_);
  t.Operation("EndAnim", &Fade::EndAnim);
}

void Fade::OnEnable() {
  if (!fade_) {
    // The first activation (with the scene) only sets the overlay up and hides it.
    fade_ = &gameObject().Child("Panel").Require<Image>();
    animator_ = GetComponent<Animator>();
    gameObject().SetActive(false);
    return;
  }
  if (mode_ == FADE_TYPE::NONE) return;
  animator_->SetInteger("anim_num", static_cast<int>(mode_));
  is_end_ = false;
  playing_ = true;
}

void Fade::OnDisable() {
  // Left in play, the fade would start again at the next showing, over whatever
  // stage is then played.
  if (playing_) EndAnim();
}

void Fade::EndAnim() {
  mode_ = FADE_TYPE::NONE;
  if (animator_) animator_->SetInteger("anim_num", 0);  // gone when the overlay is destroyed with it
  is_end_ = true;
  playing_ = false;
  gameObject().SetActive(false);
}

}  // namespace vellura
