#pragma once
// `vellura --headless --validate-stages`: plays every stage from a store set to
// that stage, draws the stage's reference solution as a player would and prints
// one row per stage (stage, result, frames and, for a cleared stage, the seconds of
// game time from the release of the last stroke to SUCCESS, then how many of its
// helicopters plain straight strokes bring home, "straight 2/3", to show how far
// the stage asks more than the obvious), then the median of those seconds. Each stage runs in a world of its own
// (app/StagePlay) with a store in a temporary folder, so the player's progress is never touched.
//
// The solution sits beside the stage (StageRecord::solution_): strokes of [x, z]
// waypoints on the ground. Each waypoint is lifted onto the drawing surface (a ray
// straight down onto the line layer) and projected through the main camera at the
// screen size in use, so a solution survives camera and screen-shape changes. The
// pointer goes down on a stroke's first waypoint, moves along it a short step per
// frame and is released at its end; the next stroke follows.
#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

#include "app/GameSession.h"

namespace vellura {

class StageValidator {
 public:
  struct Result {
    int stage = 0;
    std::string result;  // "cleared", "failed", "stuck", "error"
    int64_t frames = 0;
    std::string note;   // why it was not cleared
    double wait = 0.0;  // seconds from the last stroke to SUCCESS, when cleared
    int straight = 0;   // helicopters that rescued somebody after straight strokes
    int helicopters = 0;
  };

  // `options` give the data folder and the screen; save folder and log are the validator's own.
  // `sample` above 1 plays every sample-th stage from the first only (a quick run).
  explicit StageValidator(SessionOptions options, int sample = 1) : options_(std::move(options)), sample_(sample) {}

  // Validates every stage (or the sample), prints the table and returns the exit
  // code (0: all cleared).
  int Run(std::ostream& out);
  Result Validate(int stage);
  // Plays the stage again with StagePlay::StraightStrokes and fills `straight`
  // and `helicopters`.
  void PlayStraight(Result& r);
  // The number of stages the scene holds (read from a world of its own).
  int StageCount();
  // The middle value (the mean of the two middle ones for an even count); 0 for none.
  static double Median(std::vector<double> values);

 private:
  SessionOptions options_;
  int sample_;
};

}  // namespace vellura
