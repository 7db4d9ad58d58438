#pragma once
// The success screen: plays its result animation and the paper effect; a tap fades
// out and in and, 1.3 s later, reports "home" and restarts the game on the next
// stage behind the fade.
#include "game/common/Callbacks.h"
#include "game/flow/ModeScreen.h"

namespace vellura {

class Animator;
class Fade;

class GameSuccess : public ModeScreen {
 public:
  static constexpr const char* CALLBACK_CMD = "home";
  static constexpr double WAIT_TIME = 1.3;
  static constexpr int ANIMATION_NUMBER = 1;

  void OnEnable() override;
  void Update() override;
  void SetFade(Ref<Fade> fade) { fade_ = fade; }

  Action dev_callback_ = NoAction();

 protected:
  const char* CallbackCmd() const override { return CALLBACK_CMD; }
  void InitScreen() override;

 private:
  void EndSuccessCalc();

  Ref<Fade> fade_;
  Ref<GameObject> effect_;
  Ref<Animator> animator_;
};

}  // namespace vellura
