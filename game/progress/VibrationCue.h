#pragma once
// A light tap of the device on a rescue and a stronger buzz on a crash, while
// the player's vibration setting is on and the platform can vibrate
// (Vibration).
//
// Scene form: {"type": "VibrationCue", "rescue_ms_": 30, "crash_ms_": 180}
#include <string>

#include "engine/core/ComponentType.h"

namespace vellura {

class VibrationCue : public Component {
 public:
  static void Describe(TypeBuilder<VibrationCue>& t);

  void OnEnable() override;
  void OnDisable() override;

  int rescue_ms_ = 30;
  int crash_ms_ = 180;

 private:
  void Hear(const std::string& event);

  int listener_ = 0;
};

}  // namespace vellura
