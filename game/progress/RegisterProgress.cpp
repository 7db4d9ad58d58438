/*
 * Ties each progress component to a registry name. Scene data selects components by these strings
 * in "type", so changing one means changing the scenes that use it.
 */
#include "game/progress/RegisterProgress.h"

#include "engine/core/ComponentRegistry.h"
#include "game/progress/ProgressBoard.h"
#include "game/progress/ProgressHud.h"
#include "game/progress/StageSelect.h"
#include "game/progress/VibrationCue.h"

namespace vellura {

void RegisterProgressComponents() {
  ComponentRegistry& r = ComponentRegistry::Instance();
  r.Add<ProgressBoard>("ProgressBoard");
  r.Add<ProgressHud>("ProgressHud");
  r.Add<StageSelect>("StageSelect");
  r.Add<VibrationCue>("VibrationCue");
}

}  // namespace vellura
