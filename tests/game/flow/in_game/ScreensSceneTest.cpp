// The mode screens of the real scene: the home screen's timing and text, which
// buttons take clicks, and the in-game panel that goes with each mode.
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "game/flow/GameHome.h"
#include "game/stage/GameView.h"
#include "game/stage/StageBuilder.h"
#include "game/stage/StageControll.h"
#include "tests/game/flow/in_game/FlowRun.h"

namespace vellura {
namespace {

using test::FlowRun;
using ModeState = GameMode::STATE;

// Drives the whole game through a FlowRun, frame by frame, and reads back the mode, the log and
// the object tree. The timing tests rest on home being entered at frame 11, so a wait of 24 frames
// (0.4 s at 60 frames a second) ends at frame 35. A mode changes here in three ways: the wait runs
// out, a tap lands at screen coordinates, or ChangeGameMode gets a command. A tap runs frames of
// its own, while a command takes effect before any further frame.
constexpr int kHomeWaitFrames = 24;  // 0.4 s

TEST(ScreensScene, HomeReportsIdleOnce0_4SecondsAfterEnteringHome) {
  FlowRun run;
  run.Frames(11);
  ASSERT_EQ(run.State(), ModeState::HOME);
  // Frames 12 to 34 must still be HOME. The loop stops one frame short, so the change is pinned to
  // the 24th frame exactly.
  for (int i = 1; i < kHomeWaitFrames; ++i) {
    run.Frames(1);
    ASSERT_EQ(run.State(), ModeState::HOME) << i;
  }
  run.Frames(1);
  EXPECT_EQ(run.State(), ModeState::IDLE);
  // Several times the length of the wait, so a report that repeated would leave a second line in
  // the log.
  run.Frames(200);
  const auto ends = run.Lines("ホーム画面終了");
  ASSERT_EQ(ends.size(), 1u);
  EXPECT_EQ(ends[0].frame, 11 + kHomeWaitFrames);
  EXPECT_EQ(run.State(), ModeState::IDLE);
}

TEST(ScreensScene, EnteringHomeAgainStartsTheWaitAnew) {
  FlowRun run;
  // 20 of the 24 frames have passed. If the old wait ran on, IDLE would come at frame 35 and not
  // at 31 + 24 = 55.
  run.Frames(11 + 20);
  run.mode().ChangeGameMode("home");
  const int64_t entered = run.frame();
  ASSERT_TRUE(run.FramesUntil([&] { return run.State() == ModeState::IDLE; }));
  EXPECT_EQ(run.frame(), entered + kHomeWaitFrames);
  EXPECT_EQ(run.Lines("ホーム画面終了").size(), 1u);
}

TEST(ScreensScene, HomeShowsTheStageNumber) {
  // A stored index past the last stage: the home screen names the stage it wraps to.
  constexpr int kStored = 241;
  FlowRun run(FlowRun::Stored(kStored));
  run.Frames(12);
  const Ref<Text> label = run.world().Child("App/GameMain/GameMode/GameModeHome").Require<GameHome>().stage_text_;
  ASSERT_TRUE(label);
  const int n = run.world().Child("App/GameMain/GameView").Require<GameView>().GetStage()->GetBuilder()->GetStageNum();
  // Makes sure the stored index really has to wrap. With 100 stages, for example, 241 % 100 + 1
  // would give "STAGE 42".
  ASSERT_LT(n, kStored);
  EXPECT_EQ(label->text(), "STAGE " + std::to_string(kStored % n + 1)) << "the stage played, numbered as it is";
  // A negative index counts as the first stage. The largest int needs its + 1 done in a wider
  // type, or the sum would overflow.
  EXPECT_EQ(GameHome::StageNumber(-5), "1");
  EXPECT_EQ(GameHome::StageNumber(INT32_MAX), "2147483648");
}

constexpr float kCenterX = 540.0f, kCenterY = 960.0f;  // the screens' centre button
constexpr float kTitleY = 960.0f + 800.0f;             // the home screen's stage title

Button& CenterButton(FlowRun& run, const char* screen) {
  return run.world()
      .Child(std::string("App/GameMain/GameMode/") + screen + "/UI/Canvas/Size/Center/Button")
      .Require<Button>();
}

TEST(ScreensScene, TapOnTheHomeTitleSkipsTheWait) {
  FlowRun run;
  run.Frames(12);
  run.Tap(kCenterX, kTitleY);
  EXPECT_EQ(run.State(), ModeState::IDLE) << "clicked on the release frame, 14";
  // Runs well past frame 35, where the untouched wait would have ended and written its line.
  run.Frames(60);
  EXPECT_TRUE(run.Lines("ホーム画面終了").empty()) << "the wait was cut short";
  EXPECT_EQ(run.State(), ModeState::IDLE);
}

TEST(ScreensScene, IdlePlayAndSuccessButtonsTakeNoClicks) {
  FlowRun run;
  ASSERT_TRUE(run.FramesUntil([&] { return run.State() == ModeState::IDLE; }));
  struct Case {
    const char* enter;  // the command that shows the screen ("" keeps IDLE)
    const char* screen;
    ModeState state;
  };
  for (const Case c : {Case{"", "GameModeIdle", ModeState::IDLE}, Case{"play", "GameModePlay", ModeState::PLAY},
                       Case{"success", "GameModeSuccess", ModeState::SUCCESS}}) {
    if (*c.enter != 0) run.mode().ChangeGameMode(c.enter);
    run.Frames(1);
    Button& button = CenterButton(run, c.screen);
    EXPECT_TRUE(button.gameObject().activeInHierarchy()) << c.screen;
    // An active button can still be passed over by the hit test, so both are checked. Another
    // button or none may be found here, just not this one.
    EXPECT_NE(run.world().Get<EventSystem>().ButtonAt({kCenterX, kCenterY}), Ref<Button>(&button)) << c.screen;
    if (c.state != ModeState::SUCCESS) {
      run.Tap(kCenterX, kCenterY);
      EXPECT_EQ(run.State(), c.state) << c.screen;
    }
  }
  EXPECT_TRUE(run.Lines(FlowRun::kStoreSaved).empty());
}

TEST(ScreensScene, EachModeShowsItsScreenAndItsPanelAlone) {
  FlowRun run;
  run.Frames(12);
  GameObject& machine = run.world().Child("App/GameMain/GameMode");
  GameObject& panels = run.world().Child("App/GameMain/GameView/GameUI/UI/Canvas/Size");
  struct Case {
    const char* cmd;
    ModeState state;
    const char* screen;
    const char* panel;
  };
  // Any command works from any mode, "success" straight from HOME included.
  for (const Case c :
       {Case{"success", ModeState::SUCCESS, "GameModeSuccess", "Success"},
        Case{"home", ModeState::HOME, "GameModeHome", "Home"}, Case{"idle", ModeState::IDLE, "GameModeIdle", "Idle"},
        Case{"play", ModeState::PLAY, "GameModePlay", "Play"}, Case{"fail", ModeState::FAIL, "GameModeFail", "Fail"},
        Case{"Fail", ModeState::FAIL, "GameModeFail", "Fail"}}) {
    run.mode().ChangeGameMode(c.cmd);
    EXPECT_EQ(run.State(), c.state) << c.cmd;
    // Goes over whatever children the machine has, so a new one fails here unless it is the mode's
    // screen or the shared "Canvas", which stays on in each mode.
    for (int i = 0; i < machine.childCount(); ++i) {
      const GameObject& child = machine.GetChild(i);
      EXPECT_EQ(child.activeSelf(), child.name() == c.screen || child.name() == "Canvas")
          << c.cmd << " " << child.name();
    }
    for (int i = 0; i < panels.childCount(); ++i) {
      const GameObject& panel = panels.GetChild(i);
      EXPECT_EQ(panel.activeSelf(), panel.name() == c.panel) << c.cmd << " " << panel.name();
    }
  }
}

}  // namespace
}  // namespace vellura
