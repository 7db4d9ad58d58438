#pragma once
// One headless run of the real scene (data/scene.json) with a store in a fresh
// save folder, driven a whole frame at a time, as the headless runner drives it.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/GameSession.h"
#include "engine/core/World.h"
#include "game/flow/GameMode.h"
#include "game/flow/Startup.h"

namespace vellura::test {

class FlowRun {
 public:
  struct Options {
    std::function<void(World&)> before;     // runs after the scene is read, before the first frame
    std::optional<int> stored_stage_index;  // written to the store file before the start
    bool developer_menu = false;
    std::string language;  // as --lang gives it
    int width = 1080, height = 1920;
  };
  FlowRun() : FlowRun(Options{}) {}
  explicit FlowRun(const Options& options);

  World& world() { return session_->world(); }
  const std::string& save_dir() const { return save_dir_; }
  int64_t frame() { return world().time().FrameCount(); }

  void Frames(int n);
  // Runs frames until `done` holds after one (at most `limit` frames); false if it never did.
  bool FramesUntil(const std::function<bool()>& done, int limit = 600);
  // A press on one frame and its release on the next, at pixels from the bottom-left.
  void Tap(float x, float y);

  Startup& startup();
  GameMode& mode();
  GameMode::STATE State() { return mode().GetState(); }
  // "Stage_Index" as the store file on disk holds it; nothing when the file or key is absent.
  std::optional<int> StoredStageIndex() const;
  // The log lines whose text starts with `prefix`, in order.
  std::vector<LogLine> Lines(const std::string& prefix);
  // The frames in which a stage was built ("シート名：" lines) and which stage.
  std::vector<std::pair<int64_t, int>> Builds();
  // The event file's lines.
  std::vector<std::string> AnalyticsLines() const;
  // The event file's events as (status, label), in order.
  std::vector<std::pair<std::string, std::string>> AnalyticsEvents() const;

  // One frame with these pointer events.
  void Frame(const std::vector<PointerEvent>& events);

  static constexpr const char* kStoreSaved = "test: store saved ";

  static Options Stored(int stage_index) {
    Options o;
    o.stored_stage_index = stage_index;
    return o;
  }
  static Options Before(std::function<void(World&)> before) {
    Options o;
    o.before = std::move(before);
    return o;
  }
  static Options DeveloperMenu() {
    Options o;
    o.developer_menu = true;
    return o;
  }

 private:
  std::string save_dir_;
  std::unique_ptr<GameSession> session_;
};

}  // namespace vellura::test
