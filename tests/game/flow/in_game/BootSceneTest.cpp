// The boot of the real scene, frame by frame: services, the router's start, and
// what happens when a service is missing or slow.
#include <gtest/gtest.h>

#include <cmath>

#include "game/analytics/AnalyticsHelper.h"
#include "game/analytics/SocialService.h"
#include "game/flow/GameMain.h"
#include "tests/game/flow/in_game/FlowRun.h"

namespace vellura {
namespace {

using test::FlowRun;
using BootState = Startup::STATE;
using ModeState = GameMode::STATE;

// Boots two worlds one after the other in the same process, so start-up state that outlived the
// first world would change the second run's frames.
TEST(BootScene, RouterStartsTheGameOnceOnFrame11InEveryNewWorld) {
  for (int run_number = 0; run_number < 2; ++run_number) {
    FlowRun run;
    for (int f = 1; f <= 10; ++f) {
      run.Frames(1);
      ASSERT_NE(run.startup().GetState(), BootState::READY) << "frame " << f;
      ASSERT_EQ(run.State(), ModeState::NONE) << "frame " << f;
    }
    // Frame 10 ends with the start only pending; frame 11 carries it out, which is when the mode
    // becomes HOME and the black screen goes.
    EXPECT_EQ(run.startup().GetState(), BootState::START_GAME);
    EXPECT_TRUE(run.world().Child("App/GameMain/BlackScreen").activeSelf()) << "covered until the game starts";
    run.Frames(1);
    EXPECT_EQ(run.startup().GetState(), BootState::READY);
    EXPECT_EQ(run.State(), ModeState::HOME);
    EXPECT_FALSE(run.world().Child("App/GameMain/BlackScreen").activeSelf());
    EXPECT_TRUE(run.world().Child("App/GameMain").activeSelf());
    EXPECT_FALSE(run.world().Child("App/DevTop").activeSelf());
    // The long run afterwards shows that no second start follows. The single entry {11, 0} means
    // stage 0 was built on frame 11.
    run.Frames(300);
    EXPECT_EQ(run.Builds(), (std::vector<std::pair<int64_t, int>>{{11, 0}})) << "run " << run_number;
    EXPECT_EQ(AnalyticsHelper::Of(run.world()).GetStatus(), AnalyticsHelper::Status::Ready);
    EXPECT_EQ(run.world().log().CountErrors(), 0);
  }
}

TEST(BootScene, ReadyNotificationDuringTheServiceWaitStartsTheGameWithoutAnalytics) {
  FlowRun run;
  run.Frames(5);
  ASSERT_EQ(run.startup().GetState(), BootState::START_QUORVEX_WAIT);
  // The notification cuts the service wait short: it arrives after frame 5 and the stage is built
  // on frame 6 instead of 11. Analytics has not become ready by then and stays that way, so the
  // mode changes below write no events.
  run.startup().OnQuorvexReady();
  run.Frames(1);
  EXPECT_EQ(run.startup().GetState(), BootState::READY);
  run.Frames(100);
  EXPECT_EQ(run.Builds(), (std::vector<std::pair<int64_t, int>>{{6, 0}}));
  EXPECT_NE(AnalyticsHelper::Of(run.world()).GetStatus(), AnalyticsHelper::Status::Ready) << "no longer stepped";
  run.mode().ChangeGameMode("play");
  run.mode().ChangeGameMode("fail");
  EXPECT_TRUE(run.AnalyticsLines().empty()) << "events are dropped";
}

// A late notification is not ignored: the running game goes from IDLE back to HOME and stage 0 is
// built a second time on frame 51, the frame after the call.
TEST(BootScene, ReadyNotificationAfterReadyStartsTheGameAgainNextFrame) {
  FlowRun run;
  run.Frames(50);
  ASSERT_EQ(run.State(), ModeState::IDLE);
  run.startup().OnQuorvexReady();
  run.Frames(1);
  EXPECT_EQ(run.State(), ModeState::HOME);
  EXPECT_EQ(run.startup().GetState(), BootState::READY);
  run.Frames(100);
  EXPECT_EQ(run.Builds(), (std::vector<std::pair<int64_t, int>>{{11, 0}, {51, 0}}));
}

TEST(BootScene, MissingAnalyticsComponentGivesOneErrorLineAndTheGameStarts) {
  // The component is destroyed before the first frame, so start-up meets its absence. That ends
  // the wait early, with the build on frame 7 rather than 11, and the play below leaves no event.
  FlowRun run(FlowRun::Before([](World& w) { w.Destroy(w.Child("Services/Analytics")); }));
  run.Frames(200);
  EXPECT_EQ(AnalyticsHelper::Of(run.world()).GetStatus(), AnalyticsHelper::Status::AnalyticsError);
  EXPECT_EQ(run.world().log().CountErrors(), 1);
  // Found missing on frame 6 (the third start-up step), started on the next.
  EXPECT_EQ(run.Builds(), (std::vector<std::pair<int64_t, int>>{{7, 0}}));
  EXPECT_EQ(run.State(), ModeState::IDLE);
  run.mode().ChangeGameMode("play");
  EXPECT_TRUE(run.AnalyticsLines().empty());
}

TEST(BootScene, ServicesThatAreNeverReadyTimeOutAndTheGameStarts) {
  FlowRun run(
      FlowRun::Before([](World& w) { w.Child("Services/Social").Require<SocialService>().init_frames_ = 1 << 30; }));
  const double timeout = run.startup().service_timeout_;
  ASSERT_GT(timeout, 0.0);
  ASSERT_LE(timeout, 5.0) << "a player never waits long on a black screen";
  // The wait begins on frame 3; it times out on the first frame whose clock is past it.
  const int64_t start_frame = 3 + static_cast<int64_t>(std::ceil(timeout * 60.0 - 1e-9)) + 1;
  // Stops one frame short of the expected start. A timeout of 5 s, for example, gives 3 + 300 + 1
  // = 304, so 303 frames run here. The small 1e-9 keeps floating-point noise above a whole number
  // from being rounded up to an extra frame.
  run.Frames(static_cast<int>(start_frame) - 1);
  EXPECT_TRUE(run.Builds().empty());
  // The timeout's error line is already logged on the frame before the build. The same count after
  // 100 more frames shows it is logged once, not repeated.
  EXPECT_EQ(run.world().log().CountErrors(), 1);
  run.Frames(1);
  EXPECT_EQ(run.Builds(), (std::vector<std::pair<int64_t, int>>{{start_frame, 0}}));
  run.Frames(100);
  EXPECT_EQ(run.world().log().CountErrors(), 1);
}

TEST(BootScene, DeveloperMenuRequestedAtStartIsShownInsteadOfTheGame) {
  FlowRun run(FlowRun::DeveloperMenu());
  // 60 frames go well past frame 11, where a normal boot builds its stage, so the empty build list
  // shows the game was not started behind the menu.
  run.Frames(60);
  EXPECT_TRUE(run.world().Child("App/DevTop").activeSelf());
  EXPECT_FALSE(run.world().Child("App/GameMain").activeSelf());
  EXPECT_TRUE(run.Builds().empty());
}

}  // namespace
}  // namespace vellura
