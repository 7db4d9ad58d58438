#include "game/Game.h"

#include "engine/core/World.h"
#include "game/gameplay/RegisterGameplay.h"
#include "game/geometry/GeometryComponents.h"
#include "game/sound/RegisterSound.h"
#include "game/stage/RegisterStage.h"

namespace vellura::game {

void RegisterComponents() {
  RegisterGeometryComponents();
  RegisterSoundComponents();
  RegisterStageComponents();
  RegisterGameplayComponents();
}

void AddState(World& /*world*/, nlohmann::json& /*dump*/) {}

}  // namespace vellura::game
