#pragma once
// The home screen: the stage is shown and the helicopters fly in; 0.4 s after the
// screen is shown (or on its button) it reports "idle".
#include <string>

#include "engine/core/Ref.h"
#include "game/flow/ModeScreen.h"

namespace vellura {

class Text;

class GameHome : public ModeScreen {
 public:
  static constexpr const char* CALLBACK_CMD = "idle";
  static constexpr double WAIT_TIME = 0.4;

  static void Describe(TypeBuilder<GameHome>& t);
  // The stage number the player sees for a stage index: the index plus one.
  static std::string StageNumber(int stage_index);

  void OnEnable() override;
  void Update() override;

  // Optional, set in the scene: shows the stage number as the "{n}" of its
  // LocalizedText ("STAGE {n}").
  Ref<Text> stage_text_;

 protected:
  const char* CallbackCmd() const override { return CALLBACK_CMD; }

 private:
  void ShowStageNumber();
  void StartEndHomeCalc();
  void EndHomeCalc();
};

}  // namespace vellura
