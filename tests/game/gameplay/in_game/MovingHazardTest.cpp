// The moving hazards of the real scene as a player meets them: each kind stands
// at its start pose while the lines are drawn, runs its cycle once the flight
// starts and holds still when the flight has ended, and the reference solution
// passes it. (A straight line into each, replayed twice, is in tests/e2e.)
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include <nlohmann/json.hpp>

#include "app/StagePlay.h"
#include "app/StateDump.h"
#include "tests/support/TestSession.h"

namespace vellura::test {
namespace {

using Json = nlohmann::json;

SessionOptions Options() { return PhoneSession(540, 960); }

Json Hazard(StagePlay& play) {
  const Json hazards = DumpState(play.world())["hazards"];
  return hazards.size() == 1 ? hazards[0] : Json(nullptr);
}

struct Case {
  int stage;
  const char* kind;
  double start_extent;  // as the stage places it
  double extent_at_2s;  // two seconds into the flight
};

// The stages that bring in each kind, one hazard each: a patrol on a 4 s cycle
// starting at one end, a gate on a 4 s cycle shut for its first 1.4 s and open
// from 1.8 s to 3.4 s.
constexpr Case kIntroductions[] = {{33, "Patrol", 0.0, 1.0}, {34, "Gate", 1.0, 0.0}};

TEST(MovingHazard, WaitsForTheFlightRunsItsCycleAndTheSolutionPassesIt) {
  for (const Case& c : kIntroductions) {
    SCOPED_TRACE(c.kind);
    StagePlay play(Options(), c.stage);
    ASSERT_TRUE(play.RunUntilReady());
    const Json start = Hazard(play);
    ASSERT_FALSE(start.is_null());
    EXPECT_EQ(start["kind"], c.kind);
    EXPECT_EQ(start["elapsed"], 0.0);
    EXPECT_NEAR(start["extent"].get<double>(), c.start_extent, 1e-6);
    for (int i = 0; i < 90; ++i) play.Frame();
    EXPECT_EQ(Hazard(play), start) << "it stands still while the lines are drawn";

    for (const StagePlay::Stroke& s : play.Solution()) play.Draw(s);
    ASSERT_TRUE(play.RunUntil([&] { return Hazard(play)["elapsed"].get<double>() >= 2.0; }, 180));
    EXPECT_EQ(play.Mode(), GameMode::STATE::PLAY);
    EXPECT_NEAR(Hazard(play)["extent"].get<double>(), c.extent_at_2s, 0.02);

    ASSERT_TRUE(play.RunUntilResult());
    EXPECT_EQ(play.Mode(), GameMode::STATE::SUCCESS);
    const Json end = Hazard(play);
    for (int i = 0; i < 30; ++i) play.Frame();
    EXPECT_EQ(Hazard(play), end) << "it holds still once the flight has ended";
  }
}

}  // namespace
}  // namespace vellura::test
