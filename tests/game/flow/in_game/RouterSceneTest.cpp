// The router and the game main controller in the real scene: the commands they
// take, developer games, and what a restart keeps.
#include <gtest/gtest.h>

#include "game/developer/DebugUI.h"
#include "game/developer/DevTop.h"
#include "game/flow/App.h"
#include "game/flow/GameMain.h"
#include "game/stage/GameView.h"
#include "tests/game/flow/in_game/FlowRun.h"

namespace vellura {
namespace {

using test::FlowRun;
using ModeState = GameMode::STATE;
using Builds = std::vector<std::pair<int64_t, int>>;

// Each test gets its own session, with nothing stored, so normal games play stage 0. SetUp brings
// it to idle, which means the boot has already started a game and every build count begins above
// zero. If that wait fails, the test body is skipped.
class RouterSceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(run_.FramesUntil([&] { return run_.State() == ModeState::IDLE; }));
  }
  App& app() { return run_.world().Child("App").Require<App>(); }
  GameMain& game_main() { return run_.world().Child("App/GameMain").Require<GameMain>(); }
  bool Shown(const char* child) { return run_.world().Child(std::string("App/") + child).activeSelf(); }
  size_t BuildCount() { return run_.Builds().size(); }

  FlowRun run_;
};

// Commands match by exact spelling: "restart" builds a stage while "Restart" does nothing.
TEST_F(RouterSceneTest, GameCommandsRestartStartOrOpenTheMenuAndOtherWordsDoNothing) {
  struct Case {
    const char* cmd;
    size_t builds;  // stages built by the command
    bool menu;      // the developer menu is shown afterwards
  };
  for (const Case c :
       {Case{"restart", 1, false}, Case{"clear", 1, false}, Case{"gameover", 1, false}, Case{"start", 1, false},
        Case{"title", 0, false}, Case{"Restart", 0, false}, Case{"devtop", 0, true}}) {
    // Brings the game back into view for each case. It builds a stage itself, so the count is read
    // after it.
    app().StartGame();
    const size_t before = BuildCount();
    app().CallbackGame(c.cmd, 5);
    EXPECT_EQ(BuildCount() - before, c.builds) << c.cmd;
    EXPECT_EQ(Shown("DevTop"), c.menu) << c.cmd;
    EXPECT_EQ(Shown("GameMain"), !c.menu) << c.cmd;
  }
}

TEST_F(RouterSceneTest, DeveloperStageNumberReachesTheStageViewUnchanged) {
  // The number of builds so far is also the index of the next one, so builds[first] and
  // builds[first + 1] belong to the two calls below.
  const size_t first = BuildCount();
  app().CallbackDevTop("stage_dev", 3);
  app().CallbackDevTop("stage_dev", -7);  // the stage view keeps its previous developer stage
  const Builds builds = run_.Builds();
  ASSERT_EQ(builds.size(), first + 2);
  EXPECT_EQ(builds[first].second, 3);
  EXPECT_EQ(builds[first + 1].second, 3);
  // Neither word builds a stage, even with a number beside it.
  app().CallbackDevTop("title", 0);
  app().CallbackDevTop("map_capture", 1);
  EXPECT_EQ(BuildCount(), first + 2);
  app().CallbackDevTop("start", 0);
  EXPECT_EQ(run_.Builds().back().second, 0) << "a normal game again, on the stored stage";
}

// The menu can be shown in two ways. ActiveDevTop only makes it visible and leaves its callback
// without effect, while StartDevTop also connects it to the router, so the same "stage_dev" call
// first does nothing and later starts stage 2.
TEST_F(RouterSceneTest, DeveloperMenuHidesTheGameAndStopsItsWork) {
  app().ActiveDevTop();  // before any StartDevTop: shown, not started
  EXPECT_TRUE(Shown("DevTop"));
  EXPECT_FALSE(Shown("GameMain"));
  DevTop& menu = run_.world().Child("App/DevTop").Require<DevTop>();
  EXPECT_EQ(menu.GetGameData(), Ref<GameMain>(&game_main()));
  menu.callback()("stage_dev", 2);  // the default callback does nothing
  EXPECT_FALSE(Shown("GameMain"));

  app().StartGame();
  app().StartDevTop();
  const ModeState frozen = run_.State();
  // These 120 frames are 2 s, well past the 0.4 s after which a visible home screen gives way to
  // idle.
  run_.Frames(120);
  EXPECT_EQ(run_.State(), frozen) << "the hidden home screen never reports";
  menu.callback()("stage_dev", 2);  // now wired to the router
  EXPECT_TRUE(Shown("GameMain"));
  EXPECT_EQ(run_.Builds().back().second, 2);
}

TEST_F(RouterSceneTest, StartWithoutACallbackKeepsTheOneBefore) {
  std::vector<std::string> heard;
  game_main().StartGame([&](const std::string& cmd, int) { heard.push_back("first:" + cmd); });
  // An empty callback does not clear the stored one, and the restart that follows keeps it as
  // well.
  game_main().StartGame(nullptr);
  game_main().Restart();
  GameView& view = run_.world().Child("App/GameMain/GameView").Require<GameView>();
  view.callback_("clear", 1);  // what the stage would report on its path
  // Exactly one entry: two starts and a restart do not make the report arrive more than once.
  EXPECT_EQ(heard, (std::vector<std::string>{"first:clear"}));
}

// Uses a plain run because the fixture would already have started a game. The boot starts it on
// frame 11, so after 5 frames Restart finds none to rebuild: it resets the mode and leaves the
// black screen up. Ten more frames reach 15, enough to see the boot's single build.
TEST(GameMainScene, RestartBeforeAnyStartOnlyClears) {
  FlowRun run;
  run.Frames(5);
  GameMain& game_main = run.world().Child("App/GameMain").Require<GameMain>();
  game_main.Restart();
  EXPECT_EQ(run.State(), ModeState::HOME);
  EXPECT_FALSE(run.world().Child("App/GameMain/DebugUI").activeSelf());
  EXPECT_TRUE(run.world().Child("App/GameMain/BlackScreen").activeSelf()) << "no game has started";
  EXPECT_TRUE(run.Builds().empty());
  run.Frames(10);
  EXPECT_EQ(run.Builds(), (Builds{{11, 0}})) << "the boot still starts the game as usual";
  EXPECT_EQ(run.world().log().CountErrors(), 0);
}

}  // namespace
}  // namespace vellura
