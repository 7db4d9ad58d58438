#include "game/Game.h"

#include "engine/core/World.h"
#include "game/geometry/GeometryComponents.h"
#include "game/sound/RegisterSound.h"

namespace vellura::game {

void RegisterComponents() {
  RegisterGeometryComponents();
  RegisterSoundComponents();
}

void AddState(World& /*world*/, nlohmann::json& /*dump*/) {}

}  // namespace vellura::game
