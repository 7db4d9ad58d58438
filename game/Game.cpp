/*
 * Gathers the game's modules behind two entry points. One runs each module's registration so that
 * scenes can create its component types; the other collects a snapshot of a world by asking
 * several modules for their state and storing each answer under its own key. Neither keeps state
 * of its own.
 */
#include "game/Game.h"

#include "engine/core/World.h"
#include "engine/io/Store.h"
#include "game/analytics/RegisterAnalytics.h"
#include "game/common/PlayerControl.h"
#include "game/common/RegisterCommon.h"
#include "game/common/Texts.h"
#include "game/developer/RegisterDeveloper.h"
#include "game/flow/GameMode.h"
#include "game/flow/RegisterFlow.h"
#include "game/gameplay/RegisterGameplay.h"
#include "game/geometry/GeometryComponents.h"
#include "game/progress/ProgressBoard.h"
#include "game/progress/RegisterProgress.h"
#include "game/progress/StageStars.h"
#include "game/screen_fit/ScreenFitComponents.h"
#include "game/sound/GameSound.h"
#include "game/sound/RegisterSound.h"
#include "game/stage/HintControl.h"
#include "game/stage/RegisterStage.h"
#include "game/stage/StageState.h"
#include "game/stage/TutorialControl.h"
#include "game/stage_data/RegisterStageData.h"
#include "game/ui/Notice.h"
#include "game/ui/RegisterUi.h"

namespace vellura::game {

void RegisterComponents() {
  RegisterCommonComponents();
  RegisterFlowComponents();
  RegisterGameUiComponents();
  RegisterScreenFitComponents();
  RegisterDeveloperComponents();
  RegisterAnalyticsComponents();
  RegisterGeometryComponents();
  RegisterSoundComponents();
  RegisterStageComponents();
  RegisterGameplayComponents();
  RegisterProgressComponents();
  RegisterStageDataComponents();
}

// The dump must be a JSON object or null, which the first keyed write turns into an object; an
// array or a plain value makes that write throw.
void AddState(World& world, nlohmann::json& dump) {
  const Ref<GameMode> mode = world.FindObjectOfType<GameMode>(true);
  // A world without a GameMode still gets the key, with "NONE" as its value.
  dump["mode"] = mode ? GameMode::StateName(mode->GetState()) : "NONE";
  StageState::AddTo(world, dump);
  dump["sound"] = GameSound::StateOf(world);
  dump["buttons"] = PlayerControl::OnScreen(world);
  dump["hint"] = HintControl::StateOf(world);
  dump["tutorial"] = TutorialControl::StateOf(world);
  const Ref<ProgressBoard> board = world.FindObjectOfType<ProgressBoard>(true);
  // The stars come from the store, while the board supplies just the number of stages; with no
  // board the count passed is 0.
  dump["stars"] = StageStars::ToJson(world.Get<Store>(), board ? board->StageCount() : 0);
  dump["notice"] = Notice::StateOf(world);
  dump["speed"] = world.time().Speed();
  dump["language"] = world.Get<Texts>().language();
}

}  // namespace vellura::game
