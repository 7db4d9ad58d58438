#pragma once
// One world of a soak: a player at the game who plays a stage in one of several
// ways, with the soak's bookkeeping (samples at each stage's start, the error
// lines, what was played, a step that never came) written into the report.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/Replay.h"
#include "tests/robustness/HeadlessPlayer.h"
#include "tests/robustness/SoakReport.h"

namespace vellura::test {

class SoakSession {
 public:
  // `frames_before`: the soak's frames in earlier worlds. `replay`, when given, is
  // played into every frame and lives as long as the world.
  SoakSession(SoakReport& report, int world, std::string kind, int64_t frames_before, HeadlessPlayer::Options options,
              std::unique_ptr<Replay> replay = nullptr);

  HeadlessPlayer& player() { return player_; }
  int world_number() const { return world_; }
  const std::string& kind() const { return kind_; }
  int64_t SoakFrame() { return frames_before_ + player_.frame(); }
  void Count(const std::string& what) { ++report_.played[what]; }

  // Records a step that never came (once: the session is then left alone).
  bool Reached(bool reached, const std::string& what);
  bool ToReady();
  // What the world holds at the start of a stage. The log's capture is emptied
  // here (its error lines kept in the report) so that it does not count as growth.
  void Sample();
  void CollectErrors();

  // Ways to play the stage that waits for lines; false when a step never came.
  bool Clear();            // the reference solution, then the success screen's tap
  bool RunOut();           // lines too short to reach anybody, then the failure screen's tap
  bool Crash();            // two helicopters into each other, then the failure screen's tap
  bool RestartInFlight();  // the solution, then RETRY on the in-game panel mid-flight
  // One visit of a stage in a normal game, ending with it cleared; visits take
  // turns at what goes wrong first.
  bool PlayVisit(int visit);

 private:
  static HeadlessPlayer::Options WithReplay(HeadlessPlayer::Options options, const Replay* replay);
  bool Fly(const std::vector<GroundStroke>& strokes, const std::string& what);
  bool TapFailure();
  bool RecordsFull();
  std::string Where();

  SoakReport& report_;
  int world_;
  std::string kind_;
  int64_t frames_before_;
  std::unique_ptr<Replay> replay_;
  HeadlessPlayer player_;
  bool ok_ = true;
  int crashes_ = 0;
};

}  // namespace vellura::test
