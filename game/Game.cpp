#include "game/Game.h"

#include "engine/core/World.h"

namespace vellura::game {

void RegisterComponents() {}

void AddState(World& /*world*/, nlohmann::json& /*dump*/) {}

}  // namespace vellura::game
