/*
 * Plays each chosen stage twice, each time in a fresh StagePlay: first with the stage's own
 * solution strokes, which decide the result, then with straight strokes, which only fill the
 * rescue count. One Result travels through it all: Validate creates it, Finish adds the frame
 * count and may turn a clear into an error, PlayStraight adds its two numbers, and Run prints the
 * row. Run needs the stage count before it prints anything, and keeps the waits of cleared stages
 * for the closing median.
 */
#include "app/StageValidator.h"

#include <algorithm>
#include <iomanip>
#include <ostream>
#include <vector>

#include "app/StagePlay.h"
#include "engine/core/Error.h"
#include "game/gameplay/HelicopterControll.h"
#include "game/stage/GameView.h"
#include "game/stage/StageBuilder.h"
#include "game/stage/StageControll.h"

namespace vellura {
namespace {

std::string FirstError(const Log& log) {
  for (const LogLine& line : log.lines())
    if (line.level == LogLevel::kError) return line.text;
  return {};
}

// Reaching success is not enough: one logged error turns the row into "error", with the first such
// line as its note. A failed or stuck stage keeps the note it already has.
StageValidator::Result Finish(StagePlay& play, StageValidator::Result r) {
  r.frames = play.frames();
  if (play.world().log().CountErrors() > 0 && r.result == "cleared") {
    r.result = "error";
    r.note = FirstError(play.world().log());
  }
  return r;
}

}  // namespace

// Starts stage 0 only to reach the stage builder, which is read once the view reports isinit_. Run
// does not catch the throw, so without a count no table is printed.
int StageValidator::StageCount() {
  StagePlay play(options_, 0);
  if (!play.RunUntil([&] { return play.View().isinit_; }, StagePlay::kReadyFrames))
    throw EngineError("the stage view never started");
  return play.View().GetStage()->GetBuilder()->GetStageNum();
}

StageValidator::Result StageValidator::Validate(int stage) {
  Result r;
  r.stage = stage;
  StagePlay play(options_, stage);
  try {
    if (!play.RunUntilReady()) {
      r.result = "stuck";
      r.note = "the stage never became ready to draw";
      return Finish(play, r);
    }
    for (const StagePlay::Stroke& stroke : play.Solution()) play.Draw(stroke);
    if (!play.RunUntilResult()) {
      r.result = "stuck";
      r.note = std::string("still ") + GameMode::StateName(play.Mode()) + " after a minute: " + play.Diagnosis();
    } else if (play.Mode() == GameMode::STATE::SUCCESS) {
      r.result = "cleared";
      // Taken straight after RunUntilResult returns, before the world can move on. A last stroke
      // at 12.0 and a clock at 15.5 give a wait of 3.5.
      r.wait = play.world().time().Now() - play.LastStrokeTime();
    } else {
      r.result = "failed";
      r.note = play.View().GetHelicopter()->FailReason() + ": " + play.Diagnosis();
    }
  } catch (const std::exception& e) {
    // A throw during play becomes this stage's row, so the remaining stages still run. The play is
    // declared outside the try because Finish reads its frames and log afterwards.
    r.result = "error";
    r.note = e.what();
  }
  return Finish(play, r);
}

void StageValidator::PlayStraight(Result& r) {
  StagePlay play(options_, r.stage);
  try {
    // Leaves both numbers at 0, so the row ends in "straight 0/0".
    if (!play.RunUntilReady()) return;
    r.helicopters = static_cast<int>(play.View().GetHelicopter()->GetHelicopters()->size());
    for (const StagePlay::Stroke& stroke : play.StraightStrokes()) play.Draw(stroke);
    play.RunUntilResult();
    r.straight = play.Rescuers();
  } catch (const std::exception&) {
    // The reference run already names what is wrong with the stage.
  }
}

int StageValidator::Run(std::ostream& out) {
  const int count = StageCount();
  out << "stage  result   frames   wait  straight\n";
  int cleared = 0, played = 0;
  std::vector<double> waits;
  // With 10 stages and a sample of 3 this plays 0, 3, 6 and 9, so the summary counts against 4
  // played stages, not 10.
  for (int stage = 0; stage < count; stage += sample_) {
    ++played;
    Result r = Validate(stage);
    PlayStraight(r);
    out << std::setw(5) << r.stage << "  " << std::left << std::setw(7) << r.result << std::right << std::setw(8)
        << r.frames;
    if (r.result == "cleared") {
      out << std::fixed << std::setprecision(1) << std::setw(6) << r.wait << " s" << std::defaultfloat;
      waits.push_back(r.wait);
      ++cleared;
    } else {
      // Eight blanks match the six digits plus " s" of a cleared row, which keeps the next column
      // aligned.
      out << std::setw(8) << "";
    }
    out << "  straight " << r.straight << '/' << r.helicopters;
    if (!r.note.empty()) out << "  " << r.note;
    out << '\n' << std::flush;
  }
  out << "median wait from last stroke to success: " << std::fixed << std::setprecision(1) << Median(waits) << " s\n"
      << std::defaultfloat;
  out << cleared << " of " << played << " stages cleared";
  if (sample_ > 1) out << " (one in " << sample_ << " of " << count << ")";
  out << '\n';
  return cleared == played && played > 0 ? 0 : 1;
}

// Takes its own copy, so sorting leaves the caller's order alone. For 4, 1, 3, 2 the middle index
// is 2 and the result is (2 + 3) / 2 = 2.5; for 5, 1, 3 it is 3.
double StageValidator::Median(std::vector<double> values) {
  if (values.empty()) return 0.0;
  std::sort(values.begin(), values.end());
  const size_t mid = values.size() / 2;
  return values.size() % 2 == 1 ? values[mid] : (values[mid - 1] + values[mid]) / 2.0;
}

}  // namespace vellura
