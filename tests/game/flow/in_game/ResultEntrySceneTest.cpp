// The result screens of the real scene on each entry (their animation number, the
// paper effect), the failure screen's delayed ending and the success screen's
// developer hook.
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "game/flow/Fade.h"
#include "game/flow/GameFail.h"
#include "game/flow/GameSuccess.h"
#include "tests/game/flow/in_game/FlowRun.h"

namespace vellura {
namespace {

using test::FlowRun;
using ModeState = GameMode::STATE;
using Builds = std::vector<std::pair<int64_t, int>>;

// Ends in a slash because the tests append a child's path to it.
constexpr const char* kMachine = "App/GameMain/GameMode/";
constexpr const char* kPaper = "App/GameMain/GameMode/GameModeSuccess/PosTest/Rot/Zoom/eff_paper";

void ToIdle(FlowRun& run) {
  // ASSERT_TRUE leaves only this helper. After a timeout the failure is recorded, but the calling
  // test carries on.
  ASSERT_TRUE(run.FramesUntil([&] { return run.State() == ModeState::IDLE; }));
}

Animator& ScreenAnimator(FlowRun& run, const char* screen) {
  return run.world().Child(std::string(kMachine) + screen).Require<Animator>();
}

TEST(ResultEntryScene, EachEntrySetsTheScreensAnimationAndOnlySuccessShowsThePaper) {
  FlowRun run;
  ToIdle(run);
  GameObject& paper = run.world().Child(kPaper);
  EXPECT_FALSE(paper.activeSelf()) << "hidden when the screen is wired";
  struct Case {
    const char* cmd;
    const char* screen;
    int anim_num;
    bool paper;
  };
  for (const Case& c : {Case{"success", "GameModeSuccess", 1, true}, Case{"fail", "GameModeFail", 2, false}}) {
    // Each screen is entered twice, with idle in between, so a value set only on the first entry
    // would fail the second round.
    for (int entry = 0; entry < 2; ++entry) {
      run.mode().ChangeGameMode("idle");
      // Cleared while hidden, so only this entry can set them again.
      ScreenAnimator(run, c.screen).SetInteger("anim_num", 0);
      paper.SetActive(false);
      run.mode().ChangeGameMode(c.cmd);
      EXPECT_EQ(ScreenAnimator(run, c.screen).GetInteger("anim_num"), c.anim_num) << c.cmd << " " << entry;
      EXPECT_EQ(paper.activeSelf(), c.paper) << c.cmd << " " << entry;
    }
  }
}

constexpr int kFailWaitFrames = 84;  // 1.4 s

// The ending is started by hand on frame s. Nothing may change up to s + 83, and on s + 84 the
// stage is rebuilt, the mode returns to home and the end line is logged, all in that one frame.
TEST(ResultEntryScene, DelayedFailureEndingRestartsTheSameStage1_4SecondsLater) {
  FlowRun run(FlowRun::Stored(2));
  ToIdle(run);
  run.mode().ChangeGameMode("play");
  run.mode().ChangeGameMode("fail");
  run.Frames(1);
  Fade& overlay = run.world().Child(std::string(kMachine) + "Canvas/Size/Fade").Require<Fade>();
  // Set to something other than NONE, so the later check shows that the ending resets it.
  overlay.mode_ = Fade::FADE_TYPE::FADE_OUT;  // as a failure animation might leave it
  // Taken before the ending starts, so the expected list is this one plus a single rebuild of
  // stage 2.
  const Builds before = run.Builds();
  run.world().Child(std::string(kMachine) + "GameModeFail").Require<GameFail>().StartEndFailCalc();
  const int64_t started = run.frame();
  run.Frames(kFailWaitFrames - 1);
  EXPECT_EQ(run.State(), ModeState::FAIL);
  EXPECT_EQ(run.Builds(), before);
  run.Frames(1);
  Builds expected = before;
  expected.emplace_back(started + kFailWaitFrames, 2);
  EXPECT_EQ(run.Builds(), expected);
  EXPECT_EQ(run.State(), ModeState::HOME);
  EXPECT_EQ(overlay.mode_, Fade::FADE_TYPE::NONE);
  const auto ends = run.Lines("失敗画面終了");
  ASSERT_EQ(ends.size(), 1u);
  EXPECT_EQ(ends[0].frame, started + kFailWaitFrames);
  EXPECT_EQ(run.StoredStageIndex(), 2);
  EXPECT_EQ(run.world().log().CountErrors(), 0);
}

// The screen is left after 42 of the 84 frames. The 168 frames that follow go well past the moment
// when the ending was due, so a countdown that was still alive would show up as a new build or an
// end line.
TEST(ResultEntryScene, LeavingTheFailureScreenCancelsTheDelayedEnding) {
  FlowRun run;
  ToIdle(run);
  run.mode().ChangeGameMode("fail");
  run.world().Child(std::string(kMachine) + "GameModeFail").Require<GameFail>().StartEndFailCalc();
  run.Frames(kFailWaitFrames / 2);
  run.mode().ChangeGameMode("home");
  // Counted after the change to home, so only builds that come later can break the comparison.
  const size_t builds = run.Builds().size();
  run.Frames(kFailWaitFrames * 2);
  EXPECT_EQ(run.Builds().size(), builds);
  EXPECT_TRUE(run.Lines("失敗画面終了").empty());
}

constexpr float kTapX = 540.0f, kTapY = 960.0f;
constexpr int kSuccessWaitFrames = 78;  // 1.3 s

TEST(ResultEntryScene, SuccessDeveloperHookRunsOnceAfterTheNextStageIsUp) {
  FlowRun run;
  ToIdle(run);
  struct Seen {
    int64_t frame;
    ModeState state;
    size_t builds;
    bool paper;
    size_t ends;  // "成功画面終了" lines so far
  };
  std::vector<Seen> seen;
  GameSuccess& success = run.world().Child(std::string(kMachine) + "GameModeSuccess").Require<GameSuccess>();
  // Takes a snapshot at the moment of the call, because the game keeps running afterwards and the
  // final state would not show what was already done when the hook ran.
  success.dev_callback_ = [&] {
    seen.push_back({run.frame(), run.State(), run.Builds().size(), run.world().Child(kPaper).activeSelf(),
                    run.Lines("成功画面終了").size()});
  };
  run.mode().ChangeGameMode("play");
  run.mode().ChangeGameMode("success");
  run.Frames(2);
  // Tap presses on the next frame, and the wait is counted from that press, not from the release
  // one frame later.
  const int64_t tap = run.frame() + 1;
  run.Tap(kTapX, kTapY);
  // Twice the wait, so a second call of the hook one full wait after the first would still be
  // caught by the size check.
  run.Frames(kSuccessWaitFrames * 2);
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].frame, tap + kSuccessWaitFrames);
  EXPECT_EQ(seen[0].state, ModeState::HOME) << "the game restarted first";
  // The boot's build and the next stage's, so the new stage already stands when the hook runs.
  EXPECT_EQ(seen[0].builds, 2u);
  EXPECT_FALSE(seen[0].paper);
  EXPECT_EQ(seen[0].ends, 1u);
}

}  // namespace
}  // namespace vellura
