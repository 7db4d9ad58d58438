// Progression events of stages played in the real scene, as the event file shows them.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/render/Camera.h"
#include "game/gameplay/CharacterControll.h"
#include "game/gameplay/HelicopterControll.h"
#include "game/stage/GameView.h"
#include "tests/game/flow/in_game/FlowRun.h"

namespace vellura {
namespace {

using test::FlowRun;
using ModeState = GameMode::STATE;

TEST(AnalyticsScene, StartCompleteAndFailOfPlayedStagesReachTheFileInOrder) {
  FlowRun run;
  auto idle = [&] { return run.State() == ModeState::IDLE; };
  ASSERT_TRUE(run.FramesUntil(idle));
  run.mode().ChangeGameMode("play");  // as the line drawing reports it
  run.Frames(30);
  run.mode().ChangeGameMode("success");  // as the character controller reports it
  run.Frames(30);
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
  EXPECT_EQ(run.AnalyticsEvents(), expected);
  const auto lines = run.AnalyticsLines();
  ASSERT_EQ(lines.size(), 4u);
  double last = 0.0;
  for (const std::string& line : lines) {
    const double t = nlohmann::json::parse(line).at("time").get<double>();
    EXPECT_GT(t, last);
    last = t;
  }
}

// Where stage 1's one helicopter waits and its one person stands, in pixels.
Vector2 Pixels(FlowRun& run, const Vector3& world) {
  const Vector3 p = Camera::Main(run.world())->WorldToScreenPoint(world);
  return {p.x, p.y};
}
GameView& View(FlowRun& run) { return run.world().Child("App/GameMain/GameView").Require<GameView>(); }
Vector2 HelicopterPad(FlowRun& run) {
  return Pixels(run, View(run).GetHelicopter()->GetHelicopters()->at(0)->start_pos_);
}
Vector2 Person(FlowRun& run) { return Pixels(run, View(run).GetCharacter()->GetCharacters()->at(0)->start_pos_); }

// A finger laid on `from`, dragged to `to` over half a second, then lifted.
void Stroke(FlowRun& run, Vector2 from, Vector2 to) {
  run.Frame({{PointerEvent::Type::kDown, from.x, from.y}});
  for (int i = 1; i <= 30; ++i) {
    const float f = static_cast<float>(i) / 30.0f;
    run.Frame({{PointerEvent::Type::kMove, from.x + (to.x - from.x) * f, from.y + (to.y - from.y) * f}});
  }
  run.Frame({{PointerEvent::Type::kUp, to.x, to.y}});
}

TEST(AnalyticsScene, AStagePlayedByHandFailsThenClears) {
  FlowRun run;
  auto mode_is = [&](ModeState s) { return [&run, s] { return run.State() == s; }; };
  ASSERT_TRUE(run.FramesUntil(mode_is(ModeState::IDLE)));
  run.Frames(60);  // the helicopter has flown in to its pad
  const Vector2 heli = HelicopterPad(run), person = Person(run);
  Stroke(run, heli, {heli.x + 300.0f, heli.y});  // away from the person: the line runs out
  ASSERT_TRUE(run.FramesUntil(mode_is(ModeState::FAIL), 1200));
  run.Tap(540.0f, 960.0f);
  ASSERT_TRUE(run.FramesUntil(mode_is(ModeState::IDLE)));
  run.Frames(60);
  // Through the person and a little past, so the flight meets them before the line ends.
  Stroke(run, heli, {person.x + (person.x - heli.x) * 0.15f, person.y + (person.y - heli.y) * 0.15f});
  ASSERT_TRUE(run.FramesUntil(mode_is(ModeState::SUCCESS), 1200));
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"start", "LEVEL_001"}, {"fail", "LEVEL_001"}, {"start", "LEVEL_001"}, {"complete", "LEVEL_001"}};
  EXPECT_EQ(run.AnalyticsEvents(), expected);
  EXPECT_EQ(run.world().log().CountErrors(), 0);
}

// A negative store plays stage 0, so its label is that of stage 0, and the one
// error line is the stage view's.
TEST(AnalyticsScene, LevelIsTheStoredIndexPlusOneAndRepeatsAreSentAgain) {
  struct Case {
    int stored;
    const char* label;
    int errors;
  };
  const Case cases[] = {{-5, "LEVEL_001", 1}, {-1, "LEVEL_001", 1},   {0, "LEVEL_001", 0},
                        {41, "LEVEL_042", 0}, {999, "LEVEL_1000", 0}, {6, "LEVEL_007", 0}};
  for (const Case& c : cases) {
    FlowRun run(FlowRun::Stored(c.stored));
    ASSERT_TRUE(run.FramesUntil([&] { return run.State() == ModeState::IDLE; }));
    run.mode().ChangeGameMode("play");
    run.mode().ChangeGameMode("play");
    run.mode().ChangeGameMode("home");
    run.mode().ChangeGameMode("idle");
    const std::vector<std::pair<std::string, std::string>> expected = {{"start", c.label}, {"start", c.label}};
    EXPECT_EQ(run.AnalyticsEvents(), expected) << c.stored;
    EXPECT_EQ(run.world().log().CountErrors(), c.errors) << c.stored;
  }
}

}  // namespace
}  // namespace vellura
