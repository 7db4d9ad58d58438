#pragma once
// The failure screen: plays its result animation; a tap reports "home" and
// restarts the same stage at once.
#include "game/flow/ModeScreen.h"

namespace vellura {

class Animator;
class Fade;

class GameFail : public ModeScreen {
 public:
  static constexpr const char* CALLBACK_CMD = "home";
  static constexpr double WAIT_TIME = 1.4;
  static constexpr int ANIMATION_NUMBER = 2;

  static void Describe(TypeBuilder<GameFail>& t);

  void OnEnable() override;
  void Update() override;
  void SetFade(Ref<Fade> fade) { fade_ = fade; }
  // The same ending after WAIT_TIME; nothing in the game starts it.
  void StartEndFailCalc();

 protected:
  const char* CallbackCmd() const override { return CALLBACK_CMD; }
  void InitScreen() override;

 private:
  void EndNow();
  void EndFailCalc();

  Ref<Fade> fade_;
  Ref<Animator> animator_;
};

}  // namespace vellura
