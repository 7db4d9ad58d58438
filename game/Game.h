#pragma once
// The game as the entry points see it: its component types and what it adds to
// a state dump.
#include <nlohmann/json.hpp>

namespace vellura {
class World;
}

namespace vellura::game {

// Registers every component type of the game (once per process is enough).
void RegisterComponents();
// Adds the game's view of the world to a state dump ("mode", "stage", "buttons", "language", ...).
void AddState(World& world, nlohmann::json& dump);

}  // namespace vellura::game
