#include "game/Game.h"

#include "engine/core/World.h"
#include "game/gameplay/RegisterGameplay.h"
#include "game/geometry/GeometryComponents.h"
#include "game/sound/RegisterSound.h"
#include "game/stage/RegisterStage.h"
#include "game/stage_data/RegisterStageData.h"

namespace vellura::game {

void RegisterComponents() {
  RegisterGeometryComponents();
  RegisterSoundComponents();
  RegisterStageComponents();
  RegisterGameplayComponents();
  RegisterStageDataComponents();
}

void AddState(World& /*world*/, nlohmann::json& /*dump*/) {}

}  // namespace vellura::game
