#pragma once
// The JSON a run writes at exit with --dump-state: the engine's view of the
// world (with the "texts" on screen, TextPlaces) plus the game's ("mode",
// "stage", "helicopters", "people").
#include <nlohmann/json.hpp>

namespace vellura {

class World;

nlohmann::json DumpState(World& world);

}  // namespace vellura
