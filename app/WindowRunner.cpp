#include "app/WindowRunner.h"

#include <cstdint>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/GameSession.h"
#include "app/Paths.h"
#include "app/Replay.h"
#include "app/SafeArea.h"
#include "engine/platform/Platform.h"
#include "engine/ui/BackGesture.h"
#include "game/developer/DeveloperAccess.h"

namespace vellura {
namespace {

GameSession* g_running = nullptr;

// The game and what the command line adds to it: a replay drives it in place of
// the pointer, a recording keeps what it was given, a test's safe area holds
// over the platform's. The loop's functions share it, so it lives as long as
// the loop does (in the browser, as long as the page).
class WindowGame {
 public:
  // Throws what GameSession throws, and when `record_file` cannot be written.
  WindowGame(const SessionOptions& options, std::optional<Replay> replay, const std::string& record_file,
             std::optional<Rect> safe_area)
      : session_(options), replay_(std::move(replay)), safe_area_(safe_area) {
    if (!record_file.empty()) {
      recorder_ = std::make_unique<ReplayRecorder>(record_file);
      if (!recorder_->ok()) throw std::runtime_error(record_file + ": cannot be written");
    }
    g_running = &session_;
  }
  ~WindowGame() { g_running = nullptr; }
  WindowGame(const WindowGame&) = delete;
  WindowGame& operator=(const WindowGame&) = delete;

  World& world() { return session_.world(); }

  void Frame(double dt, const std::vector<PointerEvent>& events) {
    // A replay drives the game in place of the pointer; the window only shows it.
    World& w = world();
    const int64_t frame = w.time().FrameCount() + 1;
    const std::vector<PointerEvent>& input = replay_ ? replay_->EventsOf(frame) : events;
    const double step = replay_ ? replay_->StepOf(frame, dt) : dt;
    if (recorder_) recorder_->Frame(frame, step, input);
    if (safe_area_) w.screen().safeArea = *safe_area_;
    session_.Frame(step, input);
  }

  // F1 opens the developer menu in a developer session (--developer); players never see it.
  // Escape is the desktop's back: it closes an open panel.
  void Key(const std::string& key) {
    if (key == "F1") world().Get<DeveloperAccess>().Request();
    if (key == "Escape") world().Get<BackGesture>().Request();
  }

 private:
  GameSession session_;
  std::optional<Replay> replay_;
  std::unique_ptr<ReplayRecorder> recorder_;
  std::optional<Rect> safe_area_;
};

int Fail(Platform& platform, const std::string& message) {
  std::cerr << "vellura: " << message << '\n';
  platform.ShowError(message);
  return 1;
}

// The command line's, else the one the build packs, else DefaultDataDir's
// (VELLURA_DATA, the installed data, the folder beside the sources).
std::string DataDir(const CommandLine& c, const Platform& platform) {
  if (!c.data_dir.empty()) return c.data_dir;
  const std::string packed = platform.PackedDataDir();
  return packed.empty() ? DefaultDataDir() : packed;
}

// A player's window logs to the state folder unless told otherwise; a screenshot
// run logs only where it is told to.
std::string LogFile(const CommandLine& c) {
  if (!c.log_file.empty() || !c.screenshot_file.empty()) return c.log_file;
  std::error_code ec;
  std::filesystem::create_directories(DefaultStateDir(), ec);
  return DefaultStateDir() + "/vellura.log";
}

SessionOptions SessionOptionsFor(const CommandLine& c, Platform& platform,
                                 const std::optional<PlatformSurface>& surface, const std::optional<Rect>& safe_area) {
  SessionOptions options;
  options.data_dir = DataDir(c, platform);
  options.developer_menu = c.developer_menu;
  options.language = c.language;
  options.platform_languages = platform.Languages();
  if (platform.HasPlayerFiles()) {
    options.save_dir = c.save_dir.empty() ? DefaultSaveDir() : c.save_dir;
    options.log_file = LogFile(c);
  }
  if (surface) {  // the game starts at the size of what is already open
    options.screen_width = surface->width;
    options.screen_height = surface->height;
    options.safe_area = surface->safe_area;
  } else if (c.screen) {
    options.screen_width = c.screen->first;
    options.screen_height = c.screen->second;
  }
  if (safe_area) options.safe_area = *safe_area;
  // A player hears the game; a screenshot run stays silent.
  const bool sound = c.screenshot_file.empty();
  options.prepare = [&platform, sound](World& world) { platform.UseServices(world, sound); };
  return options;
}

}  // namespace

GameSession* WindowRunner::RunningGame() { return g_running; }

int WindowRunner::Run(const CommandLine& c) {
  const std::unique_ptr<Platform> platform = Platform::Make();
  if (!platform->HasPlayerFiles() && (!c.screenshot_file.empty() || !c.record_file.empty() || !c.input_file.empty()))
    return Fail(*platform, "--screenshot, --record and --input need the desktop build");
  std::optional<PlatformSurface> surface;
  std::optional<Replay> replay;
  std::optional<Rect> safe_area;
  try {
    surface = platform->OpenSurface();
    if (!c.input_file.empty()) replay = Replay::Load(c.input_file);
    if (!c.safe_area.empty()) safe_area = ParseSafeArea(c.safe_area);
  } catch (const std::exception& e) {
    return Fail(*platform, e.what());
  }
  const SessionOptions options = SessionOptionsFor(c, *platform, surface, safe_area);
  const int frames = c.frames.value_or(replay ? static_cast<int>(replay->LastFrame()) + 60 : 120);
  std::shared_ptr<WindowGame> game;
  try {
    game = std::make_shared<WindowGame>(options, std::move(replay), c.record_file, safe_area);
  } catch (const std::exception& e) {
    return Fail(*platform, e.what());
  }

  RunOptions run;
  run.screenshot = c.screenshot_file;
  run.frames = frames;
  run.width = options.screen_width;
  run.height = options.screen_height;
  run.page_safe_area = !safe_area;
  run.frame = [game](double dt, const std::vector<PointerEvent>& events) { game->Frame(dt, events); };
  run.key = [game](const std::string& key) { game->Key(key); };
  const int code = platform->Run(game->world(), std::move(run));
  if (code != 0) {
    const auto& lines = game->world().log().lines();
    return Fail(*platform, lines.empty() ? "the window could not run" : lines.back().text);
  }
  return 0;
}

}  // namespace vellura
