#pragma once
// The real scene (data/scene.json) run headless a whole frame at a time, as the
// headless runner runs it, with what the developer-screen tests need: taps on a
// user-interface element by its path, strokes along a stage's reference
// solution, and the recording of everything sent as a replay file.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/GameSession.h"
#include "app/Replay.h"
#include "engine/core/World.h"

namespace vellura::test {

class DevSession {
 public:
  struct Options {
    bool developer_menu = false;
    std::string record;                     // non-empty: every frame's events go to this replay file
    const Replay* replay = nullptr;         // events of each frame are taken from here as well
    std::optional<int> stored_stage_index;  // written to the store file before the start
    int screen_width = 1080;
    int screen_height = 1920;
    Rect safe_area{};  // empty: the whole screen
  };
  explicit DevSession(const Options& options);

  World& world() { return session_->world(); }
  const std::string& save_dir() const { return save_dir_; }

  void Frame(const std::vector<PointerEvent>& events = {});
  void Frames(int n);
  // Frames until `done` holds after one, at most `limit`; false if it never did.
  bool FramesUntil(const std::function<bool()>& done, int limit = 600);
  // A press and, a frame later, a release on the centre of the element at `path`.
  void Tap(const std::string& path);
  // Draws every stroke of the built stage's reference solution, in order.
  void DrawSolution();

  // Active in the hierarchy: what a player would see.
  bool Shown(const std::string& path) { return world().Child(path).activeInHierarchy(); }
  nlohmann::json Dump();
  std::string Mode() { return Dump()["mode"]; }
  // How many log lines read exactly `text`.
  int Count(const std::string& text);
  // "Stage_Index" in the store file; nothing when absent.
  std::optional<int> StoredStageIndex() const;
  // The run's error lines, for failure messages.
  std::string Errors();

 private:
  void Stroke(const std::vector<Vector2>& screen_points);

  std::string save_dir_;
  std::unique_ptr<GameSession> session_;
  std::unique_ptr<ReplayRecorder> recorder_;
  const Replay* replay_ = nullptr;
};

}  // namespace vellura::test
