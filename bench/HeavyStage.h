#pragma once
// The heaviest stage the game can meet, built from the real scene: data/scene.json
// read into a world and played headless to the stage that waits for lines, with
// its record replaced by 4 or 8 helicopters (two of each colour with 8), 16 people
// and 40 buildings (the builder's waiting buildings with an authored tower at each).
// Each helicopter is then given a line of `points_per_line` points, laid the way the
// line drawing lays them, that loops around a lap of its own (one or two laps in
// each corner of the field), and the flight is started.
// From then on each Frame() is one rendered frame of play.
#include <memory>
#include <string>

#include "engine/core/World.h"

namespace vellura {

class GameMode;
class GameView;

class HeavyStage {
 public:
  static constexpr int kMaxHelicopters = 8;
  static constexpr int kPeople = 16;
  static constexpr int kBuildings = 40;

  explicit HeavyStage(int points_per_line, int helicopters = 4);
  HeavyStage(const HeavyStage&) = delete;
  HeavyStage& operator=(const HeavyStage&) = delete;
  ~HeavyStage();

  void Frame();
  // Empty while every helicopter still flies its line and nothing was logged as
  // an error; otherwise what went wrong.
  std::string Trouble();
  // The line points the helicopters have reached so far, on average.
  double PointsReached();

  World& world() { return *world_; }

 private:
  bool FramesUntil(bool (HeavyStage::*done)(), int limit);
  bool WaitingForLines();
  void ReplaceStageRecord();
  void PlaceTowers();
  void LayLines(int points_per_line);

  int helicopters_ = 0;
  std::string save_dir_;
  std::unique_ptr<World> world_;
  GameView* view_ = nullptr;
  GameMode* mode_ = nullptr;
};

}  // namespace vellura
