#pragma once
// The home screen: the stage is shown and the helicopters fly in; 0.4 s after the
// screen is shown (or on its button) it reports "idle".
#include "engine/core/Component.h"
#include "game/flow/ModeScreen.h"

namespace vellura {

class GameHome : public ModeScreen {
 public:
  static constexpr const char* CALLBACK_CMD = "idle";
  static constexpr double WAIT_TIME = 0.4;

  void OnEnable() override;
  void Update() override;

 protected:
  const char* CallbackCmd() const override { return CALLBACK_CMD; }

 private:
  void StartEndHomeCalc();
  void EndHomeCalc();
};

}  // namespace vellura
