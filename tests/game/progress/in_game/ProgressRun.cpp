/*
 * Drives a game session for the tests at a fixed 1/60 second a frame. Input goes in as pointer
 * events, and the state comes back as a JSON dump taken afresh for each query, in which controls
 * are found by name and tapped at their middle. A result is reported straight to the game mode
 * instead of being flown. PlayTo has to come before EndResult, since the first brings up the
 * result screen that the second taps away.
 */
#include "tests/game/progress/in_game/ProgressRun.h"

#include <cstdlib>
#include <fstream>

#include "app/StateDump.h"
#include "game/flow/GameMode.h"
#include "game/stage/GameView.h"
#include "game/stage/StageBuilder.h"
#include "game/stage/StageControll.h"
#include "tests/support/TestWorld.h"

namespace vellura::test {

ProgressRun::ProgressRun(const std::string& store, int width, int height) : save_dir_(TempDir("progress")) {
  // The temporary stream closes at the end of this statement, so the whole text is in the file
  // before the session is made.
  if (!store.empty()) std::ofstream(std::filesystem::path(save_dir_) / "store.json") << store;
  SessionOptions options;
  options.data_dir = DataDir();
  options.save_dir = save_dir_;
  options.echo_log = false;
  options.screen_width = width;
  options.screen_height = height;
  session_ = std::make_unique<GameSession>(options);
}

nlohmann::json ProgressRun::Dump() { return DumpState(world()); }

int ProgressRun::StageCount() {
  return world().Child("App/GameMain/GameView").Require<GameView>().GetStage()->GetBuilder()->GetStageNum();
}

void ProgressRun::Frames(int n) {
  for (int i = 0; i < n; ++i) session_->Frame(1.0 / 60.0, {});
}

bool ProgressRun::FramesUntil(const std::function<bool()>& done, int limit) {
  for (int i = 0; i < limit; ++i) {
    // A frame runs before each check, so a condition that already holds still costs one frame; the
    // limit counts frames, and 200 are about 3.3 seconds.
    Frames(1);
    if (done()) return true;
  }
  return false;
}

void ProgressRun::Tap(float x, float y) {
  session_->Frame(1.0 / 60.0, {{PointerEvent::Type::kDown, x, y}});
  session_->Frame(1.0 / 60.0, {{PointerEvent::Type::kUp, x, y}});
}

void ProgressRun::Stroke(float x0, float y0, float x1, float y1) {
  session_->Frame(1.0 / 60.0, {{PointerEvent::Type::kDown, x0, y0}});
  constexpr int kSteps = 30;
  // The last step has f = 1, so the final move lands on the end point and lifting the finger adds
  // no distance.
  for (int i = 1; i <= kSteps; ++i) {
    const float f = static_cast<float>(i) / kSteps;
    session_->Frame(1.0 / 60.0, {{PointerEvent::Type::kMove, x0 + (x1 - x0) * f, y0 + (y1 - y0) * f}});
  }
  session_->Frame(1.0 / 60.0, {{PointerEvent::Type::kUp, x1, y1}});
}

bool ProgressRun::Shows(const std::string& control) {
  const nlohmann::json dump = Dump();
  for (const auto& b : dump["buttons"])
    if (b["name"] == control) return true;
  return false;
}

bool ProgressRun::TapControl(const std::string& control) {
  const nlohmann::json dump = Dump();
  for (const auto& b : dump["buttons"]) {
    if (b["name"] != control) continue;
    const auto& r = b["rect"];
    Tap(r[0].get<float>() + r[2].get<float>() / 2, r[1].get<float>() + r[3].get<float>() / 2);
    return true;
  }
  return false;
}

bool ProgressRun::PlayTo(const char* result) {
  if (!FramesUntil([&] { return Mode() == "IDLE"; })) return false;
  GameMode& mode = world().Child("App/GameMain/GameMode").Require<GameMode>();
  // The result follows at once, with no frame in between, so no line has to be drawn and no
  // helicopter has to arrive.
  mode.ChangeGameMode("play");
  mode.ChangeGameMode(result);
  Frames(2);
  return true;
}

bool ProgressRun::EndResult() {
  Tap(540, 1400);  // above the title: nothing of the interface there
  return FramesUntil([&] { return Mode() == "HOME"; }, 200);
}

std::vector<std::string> ProgressRun::AnalyticsLabels() const {
  std::vector<std::string> out;
  // A file that cannot be opened gives an empty list, while a line that is not JSON or has no
  // label throws.
  std::ifstream in(std::filesystem::path(save_dir_) / "analytics.jsonl");
  for (std::string line; std::getline(in, line);) out.push_back(nlohmann::json::parse(line).at("label"));
  return out;
}

}  // namespace vellura::test
