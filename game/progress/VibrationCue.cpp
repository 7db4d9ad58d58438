/*
 * Listens to game events while enabled and turns a crash or a rescue into a device pulse of the
 * length set in the scene. The listener's lambda captures this, so OnDisable must remove it by the
 * handle that OnEnable kept.
 */
#include "game/progress/VibrationCue.h"

#include "engine/core/World.h"
#include "engine/io/Store.h"
#include "engine/ui/Vibration.h"
#include "game/common/GameEvents.h"
#include "game/common/ProgressKeys.h"

namespace vellura {

void VibrationCue::Describe(TypeBuilder<VibrationCue>& t) {
  t.Field("rescue_ms_", &VibrationCue::rescue_ms_).Field("crash_ms_", &VibrationCue::crash_ms_);
}

void VibrationCue::OnEnable() {
  listener_ = world().Get<GameEvents>().Listen([this](const std::string& event) { Hear(event); });
}

void VibrationCue::OnDisable() { world().Get<GameEvents>().Unlisten(listener_); }

void VibrationCue::Hear(const std::string& event) {
  // Other events give 0 and end at the check below, so a scene length of 0 silences one cue alone.
  const int ms = event == "crash" ? crash_ms_ : event == "rescue" ? rescue_ms_ : 0;
  if (ms <= 0 || !ProgressKeys::IsOn(world().Get<Store>(), ProgressKeys::kVibration)) return;
  world().Get<Vibration>().Pulse(ms);
}

}  // namespace vellura
