// `vellura` in the browser, where the page's canvas is the window. The page
// passes its address's settings as arguments (?developer=1 is --developer); the
// canvas gives the screen size and the safe area; the store lives in
// localStorage; sound starts with the first tap. This file stands in for
// WindowRunner.cpp in the browser build.
#include <emscripten/emscripten.h>

#include <iostream>
#include <memory>
#include <string>

#include "app/GameSession.h"
#include "app/SafeArea.h"
#include "app/StateDump.h"
#include "app/WindowRunner.h"
#include "engine/audio/AudioDevice.h"
#include "engine/io/Store.h"
#include "engine/platform/DisplayError.h"
#include "engine/platform/web/LocalStorageBackend.h"
#include "engine/platform/web/WebCanvas.h"
#include "engine/platform/web/WebRunner.h"

namespace vellura {
namespace {

constexpr const char* kDataDir = "/data";  // where the build packs data/

// The page's one game, read by the page's scripts through vellura_state().
GameSession* g_page_game = nullptr;

int Fail(const std::string& message) {
  std::cerr << "vellura: " << message << '\n';
  ShowPageError(message);
  return 1;
}

void UsePageServices(World& world) {
  world.Get<Store>().UseBackend(std::make_unique<LocalStorageBackend>());
  world.Get<AudioDevice>().OpenDevice();
}

}  // namespace

int WindowRunner::Run(const CommandLine& c) {
  if (!c.screenshot_file.empty() || !c.record_file.empty() || !c.input_file.empty())
    return Fail("--screenshot, --record and --input need the desktop build");
  std::unique_ptr<WebCanvas> canvas;
  try {
    canvas = std::make_unique<WebCanvas>();
  } catch (const DisplayError& e) {
    return Fail(std::string("Vellura needs WebGL 2: ") + e.what());
  }
  SessionOptions options;
  options.data_dir = c.data_dir.empty() ? kDataDir : c.data_dir;
  options.developer_menu = c.developer_menu;
  options.screen_width = canvas->size().width;
  options.screen_height = canvas->size().height;
  options.safe_area = canvas->SafeArea();
  options.prepare = UsePageServices;
  RunOptions web;
  try {
    if (!c.safe_area.empty()) {
      options.safe_area = ParseSafeArea(c.safe_area);
      web.page_safe_area = false;
    }
    g_page_game = new GameSession(options);  // lives as long as the page
  } catch (const std::exception& e) {
    return Fail(e.what());
  }
  GameSession& game = *g_page_game;
  web.frame = [&game](double dt, const std::vector<PointerEvent>& events) { game.Frame(dt, events); };
  return RunWeb(game.world(), *canvas.release(), std::move(web));
}

}  // namespace vellura

// The state a headless run dumps with --dump-state and the safe area the page
// gave, for the page's scripts and the browser test: JSON text, valid until the
// next call.
extern "C" EMSCRIPTEN_KEEPALIVE const char* vellura_state() {
  static std::string text;
  if (vellura::g_page_game == nullptr) return "null";
  vellura::World& world = vellura::g_page_game->world();
  nlohmann::json state = vellura::DumpState(world);
  const vellura::Rect& safe = world.screen().safeArea;
  state["safe_area"] = {safe.x, safe.y, safe.width, safe.height};
  text = state.dump();
  return text.c_str();
}
