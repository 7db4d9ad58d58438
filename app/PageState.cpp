// What the page's scripts and the browser test read of the running game (the
// browser build only): the state a headless run dumps with --dump-state and the
// safe area the page gave, as JSON text valid until the next call.
#include <emscripten/emscripten.h>

#include <string>

#include "app/GameSession.h"
#include "app/StateDump.h"
#include "app/WindowRunner.h"

extern "C" EMSCRIPTEN_KEEPALIVE const char* vellura_state() {
  static std::string text;
  vellura::GameSession* game = vellura::WindowRunner::RunningGame();
  if (game == nullptr) return "null";
  vellura::World& world = game->world();
  nlohmann::json state = vellura::DumpState(world);
  const vellura::Rect& safe = world.screen().safeArea;
  state["safe_area"] = {safe.x, safe.y, safe.width, safe.height};
  text = state.dump();
  return text.c_str();
}
