/*
 * Ties type names to the flow's component classes in the shared registry, through one function
 * that keeps no state of its own.
 */
#include "game/flow/RegisterFlow.h"

#include "engine/core/ComponentRegistry.h"
#include "game/flow/AnimCallbackEvent.h"
#include "game/flow/App.h"
#include "game/flow/Fade.h"
#include "game/flow/FailReasonText.h"
#include "game/flow/GameFail.h"
#include "game/flow/GameHome.h"
#include "game/flow/GameIdle.h"
#include "game/flow/GameMain.h"
#include "game/flow/GameMode.h"
#include "game/flow/GamePlay.h"
#include "game/flow/GameSuccess.h"
#include "game/flow/SpotlightDim.h"
#include "game/flow/Startup.h"

namespace vellura {

void RegisterFlowComponents() {
  ComponentRegistry& r = ComponentRegistry::Instance();
  r.Add<Startup>("Startup");
  r.Add<App>("App");
  // This string is the "type" value in the scene form given in SpotlightDim.h, so changing it
  // means changing the scenes that use it as well.
  r.Add<SpotlightDim>("SpotlightDim");
  r.Add<GameMain>("GameMain");
  r.Add<FailReasonText>("FailReasonText");
  r.Add<GameMode>("GameMode");
  r.Add<GameHome>("GameHome");
  r.Add<GameIdle>("GameIdle");
  r.Add<GamePlay>("GamePlay");
  r.Add<GameSuccess>("GameSuccess");
  r.Add<GameFail>("GameFail");
  r.Add<Fade>("Fade");
  r.Add<AnimCallbackEvent>("AnimCallbackEvent");
}

}  // namespace vellura
