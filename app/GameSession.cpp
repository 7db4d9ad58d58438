/*
 * Brings up one game in a fixed order: component types are registered, the world is made and given
 * its screen and log, the caller's prepare hook runs, the language is chosen, and the scene is
 * loaded last. A failure on the way leaves the constructor as an exception, so no half-built
 * session reaches the caller.
 */
#include "app/GameSession.h"

#include <filesystem>
#include <stdexcept>

#include "app/EngineModules.h"
#include "engine/core/SceneLoader.h"
#include "game/Game.h"
#include "game/common/Texts.h"

namespace vellura {

GameSession::GameSession(const SessionOptions& options) {
  RegisterEngineComponents();
  game::RegisterComponents();
  WorldOptions w;
  w.data_dir = options.data_dir;
  w.save_dir = options.save_dir;
  w.screen_width = options.screen_width;
  w.screen_height = options.screen_height;
  w.echo_log = options.echo_log;
  w.developer_menu = options.developer_menu;
  world_ = std::make_unique<World>(w);
  SetScreen(options.screen_width, options.screen_height, options.safe_area);
  if (!options.log_file.empty() && !world_->log().OpenFile(options.log_file))
    throw std::runtime_error(options.log_file + ": cannot be written");
  if (options.prepare) options.prepare(*world_);
  // After the store is in, which remembers the player's choice; before the scene shows any text.
  world_->Get<Texts>().Choose(options.language, options.platform_languages);
  SceneLoader::Load(*world_, (std::filesystem::path(options.data_dir) / kSceneFile).string());
}

void GameSession::SetScreen(int width, int height, const Rect& safe_area) {
  Screen& s = world_->screen();
  s.SetSize(width, height);
  // An empty rectangle changes nothing here, so the safe area stays as SetSize left it.
  if (safe_area.width > 0 && safe_area.height > 0) s.safeArea = safe_area;
}

}  // namespace vellura
