/*
 * Runs a whole game session under a test's control and reads back what it did. The constructor
 * fills a save folder, starts the session on it, swaps in a store that logs its saves, and only
 * then hands the world to the test's own setup. The stepping helpers all go through Frame. Queries
 * draw on two sources: the world's log in memory, and the files in the save folder, which are
 * opened afresh at each call and so show what has reached the disk.
 */
#include "tests/game/flow/in_game/FlowRun.h"

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/anim/AnimComponents.h"
#include "engine/io/FileStoreBackend.h"
#include "engine/io/Store.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/render/RenderComponents.h"
#include "engine/ui/UiComponents.h"
#include "tests/support/TestWorld.h"

namespace vellura::test {
namespace {

// The real store file, and a log line at each save, so a test sees when the
// progress reached the disk relative to the other log lines.
class LoggedFileStore : public StoreBackend {
 public:
  LoggedFileStore(const std::string& path, Log& log) : file_(path), log_(log) {}
  StoredText Read() override { return file_.Read(); }
  bool Update(const Merge& merge, std::string& error) override {
    std::string text;
    const bool ok = file_.Update(
        [&](const StoredText& stored) {
          // The merged text is copied as it passes through, since this is where the wrapper gets
          // to see what goes into the file.
          std::optional<std::string> merged = merge(stored);
          if (merged) text = *merged;
          return merged;
        },
        error);
    // Logged after the file's update has returned, whether or not it succeeded. If the merge
    // declines to write, the line is the prefix alone.
    log_.Info(std::string(FlowRun::kStoreSaved) + text);
    return ok;
  }
  std::string KeepAside() override { return file_.KeepAside(); }

 private:
  FileStoreBackend file_;
  Log& log_;
};

}  // namespace

FlowRun::FlowRun(const Options& o) : save_dir_(TempDir("flow")) {
  if (o.stored_stage_index) {
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // before the session starts.
    std::ofstream(std::filesystem::path(save_dir_) / Store::kFileName)
        << nlohmann::json{{"Stage_Index", *o.stored_stage_index}}.dump();
  }
  // The app registers what it builds in; the modules the scene needs are named here too.
  RegisterAnimComponents();
  RegisterUiComponents();
  RegisterRenderComponents();
  RegisterPhysicsComponents();
  SessionOptions options;
  options.data_dir = DataDir();
  options.save_dir = save_dir_;
  options.echo_log = false;
  options.developer_menu = o.developer_menu;
  options.language = o.language;
  options.screen_width = o.width;
  options.screen_height = o.height;
  session_ = std::make_unique<GameSession>(options);
  const std::string store_path = (std::filesystem::path(save_dir_) / Store::kFileName).string();
  // Installed before o.before runs, so saves made by that setup are logged too.
  world().Get<Store>().UseBackend(std::make_unique<LoggedFileStore>(store_path, world().log()));
  if (o.before) o.before(world());
}

// The step is fixed, so waits convert exactly to frame counts: 1.3 s is 78 frames and 1.4 s is 84.
void FlowRun::Frame(const std::vector<PointerEvent>& events) { session_->Frame(1.0 / 60.0, events); }

void FlowRun::Frames(int n) {
  for (int i = 0; i < n; ++i) Frame({});
}

bool FlowRun::FramesUntil(const std::function<bool()>& done, int limit) {
  for (int i = 0; i < limit; ++i) {
    Frame({});
    // Checked only after a frame, so one frame runs even if the condition already held on entry.
    if (done()) return true;
  }
  return false;
}

void FlowRun::Tap(float x, float y) {
  Frame({PointerEvent{PointerEvent::Type::kDown, x, y}});
  Frame({PointerEvent{PointerEvent::Type::kUp, x, y}});
}

Startup& FlowRun::startup() { return world().Child("Boot").Require<Startup>(); }

GameMode& FlowRun::mode() { return world().Child("App/GameMain/GameMode").Require<GameMode>(); }

std::optional<int> FlowRun::StoredStageIndex() const {
  std::ifstream in(std::filesystem::path(save_dir_) / Store::kFileName);
  if (!in) return std::nullopt;
  // With exceptions off, malformed text parses to a discarded value, which is not an object and so
  // reads as nothing stored.
  const nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
  if (!j.is_object() || !j.contains("Stage_Index")) return std::nullopt;
  return j["Stage_Index"].get<int>();
}

std::vector<LogLine> FlowRun::Lines(const std::string& prefix) {
  std::vector<LogLine> out;
  for (const LogLine& l : world().log().lines())
    if (l.text.rfind(prefix, 0) == 0) out.push_back(l);
  return out;
}

std::vector<std::pair<int64_t, int>> FlowRun::Builds() {
  static const std::string kSheet = "シート名：";
  std::vector<std::pair<int64_t, int>> out;
  // The number follows the prefix directly, and the offset is the prefix's length in bytes, not
  // characters.
  for (const LogLine& l : Lines(kSheet)) out.emplace_back(l.frame, std::stoi(l.text.substr(kSheet.size())));
  return out;
}

std::vector<std::string> FlowRun::AnalyticsLines() const {
  std::vector<std::string> out;
  std::ifstream in(std::filesystem::path(save_dir_) / "analytics.jsonl");
  for (std::string line; std::getline(in, line);) out.push_back(line);
  return out;
}

std::vector<std::pair<std::string, std::string>> FlowRun::AnalyticsEvents() const {
  std::vector<std::pair<std::string, std::string>> out;
  for (const std::string& line : AnalyticsLines()) {
    // A malformed line or a missing key throws here, so a broken event fails the test instead of
    // being skipped.
    const nlohmann::json j = nlohmann::json::parse(line);
    out.emplace_back(j.at("status").get<std::string>(), j.at("label").get<std::string>());
  }
  return out;
}

}  // namespace vellura::test
