#pragma once
// One world playing one stage, as the stage validator and the stage tests play
// it: a store in a folder of its own set to the stage, frames of 1/60 s, and
// strokes drawn as a player draws them. A stroke is a list of [x, z] waypoints
// on the ground; each is lifted onto the drawing surface and projected through
// the main camera at the session's screen size, and the pointer goes down on the
// first, moves a short step per frame along the stroke and is released at its end.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/GameSession.h"
#include "engine/math/Vector.h"
#include "game/flow/GameMode.h"

namespace vellura {

class GameView;

class StagePlay {
 public:
  using Stroke = std::vector<Vector2>;
  // Boot, the home screen and the helicopters' approach take far fewer frames.
  static constexpr int kReadyFrames = 1200;

  StagePlay(SessionOptions options, int stage);
  ~StagePlay();

  World& world() { return session_->world(); }
  int64_t frames() { return world().time().FrameCount(); }
  void Frame(const std::vector<PointerEvent>& events = {});
  // Runs frames until `done` holds, at most `limit` of them; whether it held.
  bool RunUntil(const std::function<bool()>& done, int limit);
  // Runs until the stage is ready to draw: built, in IDLE, every helicopter waiting.
  bool RunUntilReady();
  // Runs until SUCCESS or FAIL, at most a minute of frames; whether it ended.
  bool RunUntilResult();

  GameView& View();
  GameMode::STATE Mode();
  // The stage's reference solution, in drawing order.
  const std::vector<Stroke>& Solution();
  // The pixel where a ground point shows, on the drawing surface.
  Vector2 Pixel(const Vector2& ground);
  void Draw(const Stroke& stroke);
  // The strokes a new player tries first: for each helicopter without a line, one
  // straight from its waiting place to the nearest person of its colour that no
  // earlier stroke went to.
  std::vector<Stroke> StraightStrokes();
  // The helicopters that picked somebody up and are still flying.
  int Rescuers();
  // Game time in seconds when the last stroke drawn was released.
  double LastStrokeTime() const { return last_stroke_time_; }
  // Where the helicopters that did not pick anybody up ended, to help whoever
  // authors a solution.
  std::string Diagnosis();

  static std::string Describe(const Vector2& ground);

 private:
  class SaveDir;

  int stage_;
  std::unique_ptr<SaveDir> dir_;
  std::unique_ptr<GameSession> session_;
  double last_stroke_time_ = 0.0;
};

}  // namespace vellura
