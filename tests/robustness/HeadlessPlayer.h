#pragma once
// A player at the real game, headless: a GameSession of a data folder run a whole
// frame at a time as the headless runner runs it, with taps on user-interface
// elements by path and strokes along ground waypoints, projected through the main
// camera as a finger would draw them. What a soak or a damaged-data test needs to
// read back (mode, stage built, the fleet) is read from the game directly, not
// from a state dump, so that reading costs nothing next to a frame.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/GameSession.h"
#include "app/Replay.h"
#include "engine/core/World.h"
#include "engine/math/Vector.h"
#include "game/flow/GameMode.h"

namespace vellura {
class GameView;
struct HelicopterInfo;
}  // namespace vellura

namespace vellura::test {

// A stroke: waypoints on the ground, [x, z] in world units.
using GroundStroke = std::vector<Vector2>;

class HeadlessPlayer {
 public:
  struct Options {
    std::string data_dir;  // empty: the game's own data folder
    bool developer_menu = false;
    std::optional<int> stored_stage_index;  // written to a fresh store before the start
    std::string record;                     // non-empty: every frame's events are written here as a replay
    const Replay* replay = nullptr;         // non-null: each frame also gets the replay's events
    float finger_step = 0.25f;              // world units the finger moves in a frame while drawing
  };
  explicit HeadlessPlayer(const Options& options);
  ~HeadlessPlayer();

  World& world() { return session_->world(); }
  int64_t frame() { return world().time().FrameCount(); }
  const std::string& save_dir() const { return save_dir_; }

  void Frame(const std::vector<PointerEvent>& events = {});
  void Frames(int n);
  // Frames until `done` holds, at most `limit`; false if it never did.
  bool Until(const std::function<bool()>& done, int limit);

  GameMode::STATE Mode();
  std::string ModeName() { return GameMode::StateName(Mode()); }
  // The stage the last start built, -1 when none.
  int BuiltStage();
  // The stage waits for lines: mode IDLE and every helicopter at its waiting place.
  bool Ready();
  bool Shown(const std::string& path) { return world().Child(path).activeInHierarchy(); }

  // A press and, a frame later, a release on the centre of the element at `path`.
  void Tap(const std::string& path);
  // The tap on the result screen shown (success or failure) that moves on.
  void TapResult();
  // On the developer menu: steps the stage number to `stage` and starts it.
  void StartOnMenu(int stage);
  // A finger laid on the first waypoint, moved along the stroke and lifted.
  void Draw(const GroundStroke& stroke);
  // The built stage's reference solution, in drawing order.
  const std::vector<GroundStroke>& Solution();
  int StageCount();
  // The fleet of the built stage, in creation order.
  const std::vector<HelicopterInfo*>& Fleet();

  // The run's error lines, one a line with their frames, for failure messages.
  std::string Errors();

 private:
  GameView& View();
  Vector2 Pixel(const Vector2& ground);

  std::string save_dir_;
  std::unique_ptr<GameSession> session_;
  std::unique_ptr<ReplayRecorder> recorder_;
  const Replay* replay_ = nullptr;
  float finger_step_;
};

}  // namespace vellura::test
