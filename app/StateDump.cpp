/*
 * Builds one JSON object in layers: engine values read directly from the world, then the texts on
 * screen, and last the game's entries, which AddState writes into the same object before it is
 * returned.
 */
#include "app/StateDump.h"

#include "app/TextPlaces.h"
#include "engine/core/World.h"
#include "engine/io/Store.h"
#include "game/Game.h"

namespace vellura {

nlohmann::json DumpState(World& world) {
  const Rect& safe = world.screen().safeArea;
  nlohmann::json dump = {
      {"frame", world.time().FrameCount()},
      {"time", world.time().Now()},
      {"screen", {world.screen().width, world.screen().height}},
      {"safe_area", {safe.x, safe.y, safe.width, safe.height}},
      {"stage_index", world.Get<Store>().GetInt("Stage_Index")},
      {"objects", world.LiveObjectCount()},
      {"errors", world.log().CountErrors()},
  };
  dump["texts"] = TextPlaces::OnScreen(world);
  game::AddState(world, dump);
  return dump;
}

}  // namespace vellura
