// How a stage ends in the real scene: the result screens' taps, the fade, the
// restart on the same or the next stage, and "Stage_Index" on disk.
#include <gtest/gtest.h>

#include <climits>

#include "engine/ui/Button.h"
#include "game/flow/App.h"
#include "game/flow/Fade.h"
#include "game/flow/GameMain.h"
#include "game/stage/GameView.h"
#include "game/stage/StageBuilder.h"
#include "game/stage/StageControll.h"
#include "tests/game/flow/in_game/FlowRun.h"

namespace vellura {
namespace {

using test::FlowRun;
using ModeState = GameMode::STATE;
using Builds = std::vector<std::pair<int64_t, int>>;

constexpr float kTapX = 540.0f, kTapY = 960.0f;
constexpr int kSuccessWaitFrames = 78;  // 1.3 s

// Boots, waits for IDLE, then plays and ends the stage as the gameplay would report it.
void PlayTo(FlowRun& run, const char* result) {
  ASSERT_TRUE(run.FramesUntil([&] { return run.State() == ModeState::IDLE; }));
  run.mode().ChangeGameMode("play");
  run.mode().ChangeGameMode(result);
  run.Frames(2);
}

int StageCount(FlowRun& run) {
  return run.world().Child("App/GameMain/GameView").Require<GameView>().GetStage()->GetBuilder()->GetStageNum();
}

Fade& Overlay(FlowRun& run) { return run.world().Child("App/GameMain/GameMode/Canvas/Size/Fade").Require<Fade>(); }

TEST(ResultScene, TapOnTheFailureScreenRestartsTheSameStageAtOnce) {
  FlowRun run(FlowRun::Stored(2));
  PlayTo(run, "fail");
  ASSERT_EQ(run.State(), ModeState::FAIL);
  const int64_t tap = run.frame() + 1;
  run.Tap(kTapX, kTapY);
  EXPECT_EQ(run.Builds(), (Builds{{11, 2}, {tap, 2}}));
  EXPECT_EQ(run.Lines("失敗画面終了").size(), 1u);
  EXPECT_EQ(run.Lines("失敗画面終了")[0].frame, tap);
  EXPECT_EQ(run.State(), ModeState::HOME);
  EXPECT_FALSE(Overlay(run).gameObject().activeSelf()) << "no fade";
  EXPECT_EQ(run.StoredStageIndex(), 2) << "a failure leaves the progress as it was";
  // Saved once, for the stage's count of failures (which brings its hint).
  const auto saves = run.Lines(FlowRun::kStoreSaved);
  ASSERT_EQ(saves.size(), 1u);
  const nlohmann::json saved = nlohmann::json::parse(saves[0].text.substr(std::string(FlowRun::kStoreSaved).size()));
  EXPECT_EQ(saved, (nlohmann::json{{"Stage_Index", 2}, {"Stage_Fails_3", 1}}));
  // The rebuilt stage walks on as a new one: idle 0.4 s after the restart.
  run.Frames(static_cast<int>(tap + 23 - run.frame()));
  EXPECT_EQ(run.State(), ModeState::HOME);
  run.Frames(1);
  EXPECT_EQ(run.State(), ModeState::IDLE);
  EXPECT_EQ(run.world().log().CountErrors(), 0);
}

TEST(ResultScene, TapOnTheSuccessScreenFadesAndBuildsTheNextStageLater) {
  FlowRun run(FlowRun::Stored(3));
  PlayTo(run, "success");
  ASSERT_EQ(run.State(), ModeState::SUCCESS);
  const int64_t tap = run.frame() + 1;
  run.Tap(kTapX, kTapY);
  EXPECT_TRUE(Overlay(run).gameObject().activeSelf()) << "the out-in fade plays";
  EXPECT_FALSE(Overlay(run).IsEnd());
  run.Tap(kTapX, kTapY);  // a second tap within the wait changes nothing
  run.Frames(static_cast<int>(tap + kSuccessWaitFrames - 1 - run.frame()));
  EXPECT_EQ(run.Builds(), (Builds{{11, 3}}));
  EXPECT_EQ(run.StoredStageIndex(), 3);
  run.Frames(1);
  const int n = StageCount(run);
  EXPECT_EQ(run.Builds(), (Builds{{11, 3}, {tap + kSuccessWaitFrames, 4 % n}}));
  EXPECT_EQ(run.StoredStageIndex(), 4);
  EXPECT_EQ(run.State(), ModeState::HOME);
  // Saved once, with the raised value, before the stage was built.
  const auto saves = run.Lines(FlowRun::kStoreSaved);
  ASSERT_EQ(saves.size(), 1u);
  const auto& lines = run.world().log().lines();
  size_t save_at = 0, build_at = 0;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].text == saves[0].text) save_at = i;
    if (lines[i].text.rfind("シート名：", 0) == 0) build_at = i;
  }
  EXPECT_LT(save_at, build_at);
  EXPECT_EQ(run.Lines("成功画面終了").size(), 1u);
  run.Frames(120);
  EXPECT_FALSE(Overlay(run).gameObject().activeSelf()) << "the fade's closing event hid it";
  EXPECT_TRUE(Overlay(run).IsEnd());
  EXPECT_EQ(Overlay(run).mode_, Fade::FADE_TYPE::NONE);
  EXPECT_EQ(run.StoredStageIndex(), 4);
  EXPECT_EQ(run.Builds().size(), 2u);
  EXPECT_EQ(run.world().log().CountErrors(), 0);
}

TEST(ResultScene, StageIndexGrowsPastTheStagesWhileTheStageShownWraps) {
  FlowRun probe;
  probe.Frames(11);
  const int n = StageCount(probe);
  ASSERT_GT(n, 0);
  FlowRun run(FlowRun::Stored(n - 1));
  PlayTo(run, "success");
  run.Tap(kTapX, kTapY);
  run.Frames(kSuccessWaitFrames);
  EXPECT_EQ(run.StoredStageIndex(), n);
  EXPECT_EQ(run.Builds().back().second, 0);
}

TEST(ResultScene, DamagedStageIndexIsMendedByTheNextSuccess) {
  struct Case {
    int stored;
    int after;
    int errors;  // the stage view reports a negative index, the controller its mending
  };
  for (const Case c : {Case{-3, 1, 2}, Case{INT_MAX, INT_MAX, 0}}) {
    FlowRun run(FlowRun::Stored(c.stored));
    PlayTo(run, "success");
    run.Tap(kTapX, kTapY);
    run.Frames(kSuccessWaitFrames);
    EXPECT_EQ(run.StoredStageIndex(), c.after) << c.stored;
    EXPECT_EQ(run.world().log().CountErrors(), c.errors) << c.stored;
  }
}

TEST(ResultScene, DeveloperGameNeverWritesStageIndexAndBringsTheMenuBack) {
  for (const char* result : {"success", "fail"}) {
    FlowRun run;
    ASSERT_TRUE(run.FramesUntil([&] { return run.State() == ModeState::IDLE; }));
    App& app = run.world().Child("App").Require<App>();
    app.CallbackDevTop("stage_dev", 1);
    const int64_t started = run.frame();
    EXPECT_TRUE(run.world().Child("App/GameMain").activeSelf());
    EXPECT_FALSE(run.world().Child("App/DevTop").activeSelf());
    PlayTo(run, result);
    run.Tap(kTapX, kTapY);
    run.Frames(kSuccessWaitFrames);
    EXPECT_TRUE(run.world().Child("App/DevTop").activeSelf()) << result;
    EXPECT_FALSE(run.world().Child("App/GameMain").activeSelf()) << result;
    EXPECT_EQ(run.StoredStageIndex(), std::nullopt) << result;
    EXPECT_TRUE(run.Lines(FlowRun::kStoreSaved).empty()) << result;
    // The developer stage is rebuilt behind the hidden game.
    const Builds builds = run.Builds();
    ASSERT_EQ(builds.size(), 3u) << result;
    EXPECT_EQ(builds[1], (std::pair<int64_t, int>{started, 1})) << result;
    EXPECT_EQ(builds[2].second, 1) << result;
  }
}

TEST(ResultScene, ResetButtonRebuildsTheCurrentStageInAnyMode) {
  FlowRun run(FlowRun::Stored(1));
  ASSERT_TRUE(run.FramesUntil([&] { return run.State() == ModeState::IDLE; }));
  Ref<Button> reset;
  run.world().ForEachObject([&](GameObject& o) {
    if (o.name() == "ResetButton" && !reset) reset = o.GetComponent<Button>();
  });
  ASSERT_TRUE(reset);
  for (const char* mode : {"idle", "play", "fail"}) {
    run.mode().ChangeGameMode(mode);
    const int64_t at = run.frame();
    reset->onClick().Invoke(*reset);  // the panel holding the button may be hidden in this mode
    EXPECT_EQ(run.Builds().back(), (std::pair<int64_t, int>{at, 1})) << mode;
    EXPECT_EQ(run.State(), ModeState::HOME) << mode;
    run.Frames(1);
  }
  EXPECT_EQ(run.StoredStageIndex(), 1);
}

}  // namespace
}  // namespace vellura
