// Progression events of stages played in the real scene, as the event file shows them.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "tests/game/flow/FlowRun.h"

namespace vellura {
namespace {

using test::FlowRun;
using ModeState = GameMode::STATE;

// Reduces each line of the event file to its status and label, in file order. A line that is not
// JSON or lacks either key throws, which fails the test.
std::vector<std::pair<std::string, std::string>> Events(const FlowRun& run) {
  std::vector<std::pair<std::string, std::string>> out;
  for (const std::string& line : run.AnalyticsLines()) {
    const nlohmann::json j = nlohmann::json::parse(line);
    out.emplace_back(j.at("status").get<std::string>(), j.at("label").get<std::string>());
  }
  return out;
}

TEST(AnalyticsScene, StartCompleteAndFailOfPlayedStagesReachTheFileInOrder) {
  FlowRun run;
  auto idle = [&] { return run.State() == ModeState::IDLE; };
  ASSERT_TRUE(run.FramesUntil(idle));
  run.mode().ChangeGameMode("play");  // as the line drawing reports it
  run.Frames(30);
  run.mode().ChangeGameMode("success");  // as the character controller reports it
  run.Frames(30);
  // The tap leaves the result and the flow returns to IDLE. After the success the next start is
  // labelled LEVEL_002, so the stage has moved on by one.
  run.Tap(540.0f, 960.0f);
  ASSERT_TRUE(run.FramesUntil(idle));
  run.mode().ChangeGameMode("play");
  run.Frames(30);
  run.mode().ChangeGameMode("fail");  // as a crashed helicopter reports it
  run.Frames(30);
  run.Tap(540.0f, 960.0f);
  ASSERT_TRUE(run.FramesUntil(idle));
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"start", "LEVEL_001"}, {"complete", "LEVEL_001"}, {"start", "LEVEL_002"}, {"fail", "LEVEL_002"}};
  EXPECT_EQ(Events(run), expected);
  const auto lines = run.AnalyticsLines();
  ASSERT_EQ(lines.size(), 4u);
  double last = 0.0;
  for (const std::string& line : lines) {
    const double t = nlohmann::json::parse(line).at("time").get<double>();
    // Times must rise strictly. As the comparison starts from 0, the first event also needs a time
    // above zero.
    EXPECT_GT(t, last);
    last = t;
  }
}

// The label is the stored index plus one, padded to three digits but not cut to them: 41 gives
// LEVEL_042, 6 gives LEVEL_007 and 999 gives LEVEL_1000.
TEST(AnalyticsScene, LevelIsTheStoredIndexPlusOneAndRepeatsAreSentAgain) {
  const std::pair<int, const char*> cases[] = {{41, "LEVEL_042"}, {999, "LEVEL_1000"}, {6, "LEVEL_007"}};
  for (const auto& [stored, label] : cases) {
    FlowRun run(FlowRun::Stored(stored));
    ASSERT_TRUE(run.FramesUntil([&] { return run.State() == ModeState::IDLE; }));
    run.mode().ChangeGameMode("play");
    // The second play sends a second start, since repeats are not filtered out. Home and idle add
    // no event. No frame runs between these calls and the reading of the file, so the lines have
    // to be written at once.
    run.mode().ChangeGameMode("play");
    run.mode().ChangeGameMode("home");
    run.mode().ChangeGameMode("idle");
    const std::vector<std::pair<std::string, std::string>> expected = {{"start", label}, {"start", label}};
    EXPECT_EQ(Events(run), expected) << stored;
  }
}

}  // namespace
}  // namespace vellura
