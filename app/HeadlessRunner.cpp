/*
 * Carries out one headless command and turns its outcome into an exit code. The request is checked
 * and copied into SessionOptions first; then either the stage validator takes over, or a session
 * runs a counted number of frames, fed from a replay when there is one. The map sheet and the
 * state dump come after the last frame, so they show the world as the run left it.
 */
#include "app/HeadlessRunner.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>

#include "app/GameSession.h"
#include "app/Paths.h"
#include "app/Replay.h"
#include "app/SafeArea.h"
#include "app/StageValidator.h"
#include "app/StateDump.h"
#include "game/stage_data/MapSheetPreview.h"

namespace vellura {
namespace {

constexpr int kDefaultFrames = 600;
constexpr int kFramesAfterReplay = 180;

int Fail(const std::string& message) {
  std::cerr << "vellura: " << message << '\n';
  return 1;
}

}  // namespace

int HeadlessRunner::Run(const CommandLine& c) {
  // Everything that can be wrong with the request is found before the game
  // starts, so a bad run writes nothing to the store.
  std::optional<Replay> replay;
  Rect safe_area{};
  try {
    if (!c.input_file.empty()) replay = Replay::Load(c.input_file);
    if (!c.safe_area.empty()) safe_area = ParseSafeArea(c.safe_area);
  } catch (const std::exception& e) {
    return Fail(e.what());
  }
  SessionOptions options;
  options.data_dir = c.data_dir.empty() ? DefaultDataDir() : c.data_dir;
  options.save_dir = c.save_dir.empty() ? DefaultSaveDir() : c.save_dir;
  options.log_file = c.log_file;
  options.developer_menu = c.developer_menu;
  // No platform here: a run speaks the chosen language or English, whatever the machine's.
  options.language = c.language;
  options.safe_area = safe_area;
  // Without --screen the defaults of SessionOptions, 1080 by 1920, stand.
  if (c.screen) {
    options.screen_width = c.screen->first;
    options.screen_height = c.screen->second;
  }
  if (!std::filesystem::is_directory(options.data_dir)) return Fail(options.data_dir + ": no such data folder");
  // Validation ends the run here: --frames, --dump-state and the replay's events play no part in
  // it.
  if (c.validate_stages) {
    try {
      return StageValidator(options, c.stage_sample).Run(std::cout);
    } catch (const std::exception& e) {
      return Fail(e.what());
    }
  }

  std::unique_ptr<GameSession> session;
  try {
    session = std::make_unique<GameSession>(options);
  } catch (const std::exception& e) {
    return Fail(e.what());
  }
  // An explicit --frames wins, even over a longer replay. Otherwise a replay whose last frame is
  // 500 runs 680 frames, and a run without one 600.
  int frames = c.frames.value_or(replay ? static_cast<int>(replay->LastFrame()) + kFramesAfterReplay : kDefaultFrames);
  // Frames count from 1, as they do in a replay file.
  for (int64_t f = 1; f <= frames; ++f) {
    static const std::vector<PointerEvent> kNone;
    session->Frame(replay ? replay->StepOf(f, GameSession::kHeadlessFrameSeconds) : GameSession::kHeadlessFrameSeconds,
                   replay ? replay->EventsOf(f) : kNone);
  }
  if (!c.lay_out_sheet.empty()) {
    try {
      MapSheetPreview::Print(session->world(), c.lay_out_sheet, std::cout);
    } catch (const std::exception& e) {
      return Fail(e.what());
    }
  }
  if (!c.dump_state_file.empty()) {
    std::ofstream out(c.dump_state_file);
    out << DumpState(session->world()).dump(2) << '\n';
    // A file that could not be opened leaves the stream failed, so this one test after writing
    // catches it too.
    if (!out) return Fail(c.dump_state_file + ": cannot be written");
  }
  return 0;
}

}  // namespace vellura
