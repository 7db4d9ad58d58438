// What the game main controller announces on its mode hook, the level number of
// developer games, and a result that arrives before any game installed its handler.
#include <gtest/gtest.h>

#include <typeinfo>

#include "engine/core/Error.h"
#include "engine/io/Store.h"
#include "game/flow/App.h"
#include "game/flow/GameMain.h"
#include "tests/game/flow/in_game/FlowRun.h"

namespace vellura {
namespace {

using test::FlowRun;
using ModeState = GameMode::STATE;
using Heard = std::vector<std::pair<std::string, int>>;

constexpr float kTapX = 540.0f, kTapY = 960.0f;
constexpr int kSuccessWaitFrames = 78;  // 1.3 s

GameMain& Main(World& world) { return world.Child("App/GameMain").Require<GameMain>(); }

// Waits for IDLE, then plays and ends the stage as the gameplay reports it, and
// taps the result screen away.
void PlayAndEnd(FlowRun& run, const char* result) {
  ASSERT_TRUE(run.FramesUntil([&] { return run.State() == ModeState::IDLE; }));
  run.mode().ChangeGameMode("play");
  run.mode().ChangeGameMode(result);
  run.Frames(2);
  run.Tap(kTapX, kTapY);
  run.Frames(kSuccessWaitFrames);
}

// Each mode the hook heard, with "Stage_Index" as the store held it at that moment.
TEST(ModeHookScene, AnnouncesHomeAroundANormalSuccessAndPlayForDeveloperGames) {
  Heard heard;
  FlowRun run(FlowRun::Before([&heard](World& world) {
    Main(world).SetModeCallBack([&heard, &world](const std::string& mode) {
      heard.emplace_back(mode, world.Get<Store>().GetInt(GameMain::STAGE_INDEX_KEY));
    });
  }));
  ASSERT_TRUE(run.FramesUntil([&] { return run.State() == ModeState::IDLE; }));
  EXPECT_EQ(heard, (Heard{{"home", 0}})) << "the boot's normal start";
  PlayAndEnd(run, "success");
  // Once before the progress is raised, once more as the next stage starts.
  EXPECT_EQ(heard, (Heard{{"home", 0}, {"home", 0}, {"home", 1}}));
  PlayAndEnd(run, "fail");
  EXPECT_EQ(heard, (Heard{{"home", 0}, {"home", 0}, {"home", 1}, {"home", 1}})) << "a failure only restarts";
  heard.clear();
  run.world().Child("App").Require<App>().CallbackDevTop("stage_dev", 2);
  EXPECT_EQ(heard, (Heard{{"play", 1}}));
  PlayAndEnd(run, "success");
  EXPECT_EQ(heard, (Heard{{"play", 1}, {"play", 1}})) << "a developer success only restarts behind the menu";
}

TEST(ModeHookScene, DeveloperGamesReportTheStoredProgressPlusOneNotTheStagePlayed) {
  struct Case {
    std::optional<int> stored;
    int stage;  // the developer's pick
    const char* label;
  };
  for (const Case& c : {Case{std::nullopt, 2, "LEVEL_001"}, Case{41, 1, "LEVEL_042"}, Case{999, 0, "LEVEL_1000"}}) {
    FlowRun::Options options;
    options.stored_stage_index = c.stored;
    FlowRun run(options);
    ASSERT_TRUE(run.FramesUntil([&] { return run.State() == ModeState::IDLE; }));
    for (const char* result : {"success", "fail"}) {
      // Either result brings the menu back, where the developer picks the stage again.
      run.world().Child("App").Require<App>().CallbackDevTop("stage_dev", c.stage);
      PlayAndEnd(run, result);
    }
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"start", c.label}, {"complete", c.label}, {"start", c.label}, {"fail", c.label}};
    EXPECT_EQ(run.AnalyticsEvents(), expected) << c.label;
  }
}

constexpr const char* kNoHandler = "GameMode: no game has been started, so no result handler is set";

TEST(ModeHookScene, AResultBeforeAnyGameStartedStopsWithTheMissingHandlerError) {
  // Without the boot no game ever starts; a restart still wires the screens.
  FlowRun run(FlowRun::Before([](World& world) { world.Child("Boot").SetActive(false); }));
  run.Frames(2);
  Main(run.world()).Restart();
  for (void (GameMode::*result)(const std::string&) :
       {&GameMode::ChangeGameModeSuccess, &GameMode::ChangeGameModeFail}) {
    try {
      (run.mode().*result)("home");
      ADD_FAILURE() << "no error";
    } catch (const std::exception& e) {
      EXPECT_EQ(typeid(e), typeid(EngineError));
      EXPECT_STREQ(e.what(), kNoHandler);
    }
  }
  // The failure screen's tap: the error line names the screen, and the restart after the report never runs.
  run.mode().StartFail();
  run.Frames(1);
  run.Tap(kTapX, kTapY);
  std::vector<std::string> errors;
  for (const LogLine& l : run.world().log().lines())
    if (l.level == LogLevel::kError) errors.push_back(l.text);
  EXPECT_EQ(errors, (std::vector<std::string>{std::string("Update of App/GameMain/GameMode/GameModeFail (GameFail): ") +
                                              kNoHandler}));
  EXPECT_TRUE(run.Lines("失敗画面終了").empty());
  EXPECT_TRUE(run.Builds().empty());
  EXPECT_EQ(run.State(), ModeState::FAIL);
}

}  // namespace
}  // namespace vellura
