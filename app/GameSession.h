#pragma once
// One running game: a world with the scene of the data folder loaded, its log
// and its store. Desktop, browser and headless entry points drive it a frame at
// a time.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/World.h"

namespace vellura {

struct SessionOptions {
  std::string data_dir;
  std::string save_dir;
  std::string log_file;
  int screen_width = 1080;
  int screen_height = 1920;
  Rect safe_area{};  // empty: the whole screen
  bool echo_log = true;
  bool developer_menu = false;
  std::string language;                         // --lang: this run's language, else the chosen or the platform's
  std::vector<std::string> platform_languages;  // the platform's, most wanted first
  // Called once the world exists and before the scene is read: a platform puts
  // in its own services here (the browser's store, an audio device).
  std::function<void(World&)> prepare;
};

class GameSession {
 public:
  // Throws SceneError (or std::runtime_error) when the scene cannot be read.
  explicit GameSession(const SessionOptions& options);

  World& world() { return *world_; }
  void Frame(double dt, const std::vector<PointerEvent>& events) { world_->Frame(dt, events); }
  void SetScreen(int width, int height, const Rect& safe_area);

  static constexpr const char* kSceneFile = "scene.json";
  // A headless run's frame: replays, the validator and the tests step at 60 Hz.
  static constexpr double kHeadlessFrameSeconds = 1.0 / 60.0;

 private:
  std::unique_ptr<World> world_;
};

}  // namespace vellura
