#include "game/Game.h"

#include "engine/core/World.h"
#include "game/geometry/GeometryComponents.h"

namespace vellura::game {

void RegisterComponents() {
  RegisterGeometryComponents();
}

void AddState(World& /*world*/, nlohmann::json& /*dump*/) {}

}  // namespace vellura::game
