/*
 * Adds the stage components to the one shared registry under the names that scene files give as
 * "type". A new stage component needs a line here, and changing a string breaks the scenes that
 * use it.
 */
#include "game/stage/RegisterStage.h"

#include "engine/core/ComponentRegistry.h"
#include "game/stage/GameView.h"
#include "game/stage/HintControl.h"
#include "game/stage/StageBuilder.h"
#include "game/stage/StageControll.h"
#include "game/stage/StageRecord.h"
#include "game/stage/TutorialControl.h"

namespace vellura {

void RegisterStageComponents() {
  ComponentRegistry& r = ComponentRegistry::Instance();
  r.Add<GameView>("GameView");
  r.Add<StageControll>("StageControll");
  r.Add<StageBuilder>("StageBuilder");
  r.Add<StageRecord>("StageRecord");
  r.Add<HintControl>("HintControl");
  r.Add<TutorialControl>("TutorialControl");
}

}  // namespace vellura
