// Every control a player can press is at least 48 x 48 dp, a fingertip, with the
// screen's width taken as 360 dp (144 pixels across a 1080-pixel phone): on each
// screen that shows controls (home, waiting for lines, a line drawn, the flight,
// the failure screen, the settings panel and the stage select; the success
// screen shows the failure screen's) and on each screen shape
// the stage validator plays. The rectangles are the state dump's, the same ones
// recorded input taps.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "app/StagePlay.h"
#include "app/StateDump.h"
#include "tests/game/progress/in_game/ProgressRun.h"
#include "tests/support/TestSession.h"
#include "tests/support/TestWorld.h"

namespace vellura::test {
namespace {

using Json = nlohmann::json;

struct Shape {
  int width;
  int height;
};

void PrintTo(const Shape& s, std::ostream* os) { *os << s.width << "x" << s.height; }

SessionOptions Options(const Shape& shape) {
  SessionOptions o = PhoneSession(shape.width, shape.height);
  o.echo_log = false;
  return o;
}

// The first stage drawn in two strokes or more (undo shows between them), found once.
int StageOfTwoLines() {
  static const int stage = [] {
    for (int s = 0;; ++s) {
      StagePlay play(Options({1080, 1920}), s);
      if (play.RunUntilReady() && play.Solution().size() >= 2) return s;
    }
  }();
  return stage;
}

class TouchTargets : public testing::TestWithParam<Shape> {
 protected:
  // Checks every control on screen in `dump`; `screen` names the fault.
  void Look(const Json& dump, const std::string& screen) {
    const float least = 48.0f * static_cast<float>(GetParam().width) / 360.0f;
    EXPECT_FALSE(dump["buttons"].empty()) << screen << " shows no control";
    for (const Json& c : dump["buttons"]) {
      const std::string name = c["name"];
      const float w = c["rect"][2], h = c["rect"][3];
      EXPECT_GE(w, least) << screen << ": " << name << " is " << w << " x " << h << " pixels";
      EXPECT_GE(h, least) << screen << ": " << name << " is " << w << " x " << h << " pixels";
      seen_.insert(name);
    }
  }

  std::set<std::string> seen_;
};

TEST_P(TouchTargets, EveryControlIsAFingertipWide) {
  const Shape shape = GetParam();
  {
    // The progress screens, as a player reaches them.
    ProgressRun run(R"({"Stage_Index": 1})", shape.width, shape.height);
    ASSERT_TRUE(run.FramesUntil([&] { return run.Mode() == "HOME"; }));
    Look(run.Dump(), "home");
    ASSERT_TRUE(run.FramesUntil([&] { return run.Mode() == "IDLE"; }));
    Look(run.Dump(), "waiting for lines");
    ASSERT_TRUE(run.TapControl("settings"));
    Look(run.Dump(), "the settings panel");
    ASSERT_TRUE(run.TapControl("close"));
    ASSERT_TRUE(run.TapControl("stages"));
    Look(run.Dump(), "the stage select");
    ASSERT_TRUE(run.TapControl("close"));
    ASSERT_TRUE(run.PlayTo("fail"));
    Look(run.Dump(), "the failure screen");
  }
  {
    // The controls of the drawing and of the flight.
    StagePlay play(Options(shape), StageOfTwoLines());
    ASSERT_TRUE(play.RunUntilReady());
    const std::vector<StagePlay::Stroke> strokes = play.Solution();
    play.Draw(strokes.front());
    Look(DumpState(play.world()), "a line drawn");
    for (size_t i = 1; i < strokes.size(); ++i) play.Draw(strokes[i]);
    ASSERT_TRUE(play.RunUntil([&] { return play.Mode() == GameMode::STATE::PLAY; }, 60));
    Look(DumpState(play.world()), "the flight");
  }
  for (const char* control :
       {"settings", "stages", "music", "effects", "language", "close", "stage_1", "undo", "speed", "retry"})
    EXPECT_EQ(seen_.count(control), 1u) << control << " never showed";
}

INSTANTIATE_TEST_SUITE_P(Screens, TouchTargets,
                         testing::Values(Shape{1080, 1920}, Shape{1080, 2340}, Shape{1170, 2532}, Shape{1440, 1920},
                                         Shape{720, 1280}),
                         [](const testing::TestParamInfo<Shape>& info) {
                           return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
}  // namespace vellura::test
