#include "app/WindowRunner.h"

#include <filesystem>
#include <iostream>
#include <optional>

#include "app/GameSession.h"
#include "app/Paths.h"
#include "app/Replay.h"
#include "app/SafeArea.h"
#include "engine/audio/AudioDevice.h"
#include "engine/platform/DesktopRunner.h"
#include "game/ui/DeveloperAccess.h"

namespace vellura {
namespace {

int Fail(const std::string& message) {
  std::cerr << "vellura: " << message << '\n';
  return 1;
}

}  // namespace

int WindowRunner::Run(const CommandLine& c) {
  std::optional<Replay> replay;
  std::optional<Rect> safe_area;
  try {
    if (!c.input_file.empty()) replay = Replay::Load(c.input_file);
    if (!c.safe_area.empty()) safe_area = ParseSafeArea(c.safe_area);
  } catch (const std::exception& e) {
    return Fail(e.what());
  }
  const bool screenshot = !c.screenshot_file.empty();
  SessionOptions options;
  options.data_dir = c.data_dir.empty() ? DefaultDataDir() : c.data_dir;
  options.save_dir = c.save_dir.empty() ? DefaultSaveDir() : c.save_dir;
  options.developer_menu = c.developer_menu;
  if (c.log_file.empty() && !screenshot) {
    std::error_code ec;
    std::filesystem::create_directories(DefaultStateDir(), ec);
    options.log_file = DefaultStateDir() + "/vellura.log";
  } else {
    options.log_file = c.log_file;
  }
  if (c.screen) {
    options.screen_width = c.screen->first;
    options.screen_height = c.screen->second;
  }
  if (safe_area) options.safe_area = *safe_area;
  // A player hears the game; a screenshot run stays silent.
  if (!screenshot) options.prepare = [](World& world) { world.Get<AudioDevice>().OpenDevice(); };

  std::unique_ptr<GameSession> session;
  std::unique_ptr<ReplayRecorder> recorder;
  try {
    session = std::make_unique<GameSession>(options);
    if (!c.record_file.empty()) {
      recorder = std::make_unique<ReplayRecorder>(c.record_file);
      if (!recorder->ok()) throw std::runtime_error(c.record_file + ": cannot be written");
    }
  } catch (const std::exception& e) {
    return Fail(e.what());
  }

  RunOptions desktop;
  desktop.screenshot = c.screenshot_file;
  desktop.frames = c.frames.value_or(replay ? static_cast<int>(replay->LastFrame()) + 60 : 120);
  desktop.width = options.screen_width;
  desktop.height = options.screen_height;
  World& world = session->world();
  desktop.frame = [&](double dt, const std::vector<PointerEvent>& events) {
    // A replay drives the game in place of the mouse; the window only shows it.
    const int64_t frame = world.time().FrameCount() + 1;
    const std::vector<PointerEvent>& input = replay ? replay->EventsOf(frame) : events;
    const double step = replay ? replay->StepOf(frame, dt) : dt;
    if (recorder) recorder->Frame(frame, step, input);
    if (safe_area) world.screen().safeArea = *safe_area;
    session->Frame(step, input);
  };
  // F1 opens the developer menu in a developer session (--developer); players never see it.
  desktop.key = [&world](const std::string& key) {
    if (key == "F1") world.Get<DeveloperAccess>().Request();
  };
  const int code = RunDesktop(world, desktop);
  if (code != 0) {
    const auto& lines = world.log().lines();
    return Fail(lines.empty() ? "the window could not run" : lines.back().text);
  }
  return 0;
}

}  // namespace vellura
