// The router's lesser entries in the real scene: the callback of developer games,
// the title callback, and the entries that must stay inert.
#include <gtest/gtest.h>

#include "game/flow/App.h"
#include "game/stage/GameView.h"
#include "tests/game/flow/in_game/FlowRun.h"

namespace vellura {
namespace {

using test::FlowRun;
using ModeState = GameMode::STATE;

class RouterEntriesScene : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(run_.FramesUntil([&] { return run_.State() == ModeState::IDLE; }));
  }
  App& app() { return run_.world().Child("App").Require<App>(); }
  GameView& view() { return run_.world().Child("App/GameMain/GameView").Require<GameView>(); }
  bool Shown(const char* child) { return run_.world().Child(std::string("App/") + child).activeSelf(); }

  FlowRun run_{FlowRun::Stored(1)};
};

// A developer game on stage 3 reports through its stage view, as the stage would.
TEST_F(RouterEntriesScene, DeveloperGameCommandsAreTheNormalGamesCommands) {
  struct Case {
    const char* cmd;
    int built;  // the stage the command built, -1 for none
    bool menu;  // the developer menu is shown afterwards
  };
  for (const Case c :
       {Case{"restart", 3, false}, Case{"clear", 3, false}, Case{"gameover", 3, false}, Case{"start", 1, false},
        Case{"devtop", -1, true}, Case{"title", -1, false}, Case{"stage_dev", -1, false}, Case{"other", -1, false}}) {
    app().StartGameDevelopStage(3);
    const size_t before = run_.Builds().size();
    view().callback_(c.cmd, 0);
    const auto builds = run_.Builds();
    if (c.built < 0) {
      EXPECT_EQ(builds.size(), before) << c.cmd;
    } else {
      ASSERT_EQ(builds.size(), before + 1) << c.cmd;
      EXPECT_EQ(builds.back().second, c.built) << c.cmd;
    }
    EXPECT_EQ(Shown("DevTop"), c.menu) << c.cmd;
    EXPECT_EQ(Shown("GameMain"), !c.menu) << c.cmd;
  }
}

TEST_F(RouterEntriesScene, TitleCallbackStartsANormalGameWhateverItHears) {
  for (const char* cmd : {"title", "start", "", "anything"}) {
    app().StartDevTop();
    const size_t before = run_.Builds().size();
    app().CallbackTitle(cmd);
    ASSERT_EQ(run_.Builds().size(), before + 1) << cmd;
    EXPECT_EQ(run_.Builds().back().second, 1) << cmd << ": the stored stage";
    EXPECT_TRUE(Shown("GameMain")) << cmd;
    EXPECT_FALSE(Shown("DevTop")) << cmd;
    EXPECT_EQ(run_.State(), ModeState::HOME) << cmd;
  }
}

TEST_F(RouterEntriesScene, TitleAndProgressEntriesChangeNothing) {
  const ModeState state = run_.State();
  const size_t builds = run_.Builds().size();
  int called = 0;
  app().StartTitle();
  app().StartDevProgress([&called] { ++called; });
  EXPECT_EQ(called, 0);
  EXPECT_EQ(run_.Builds().size(), builds);
  EXPECT_EQ(run_.State(), state);
  EXPECT_TRUE(Shown("GameMain"));
  EXPECT_FALSE(Shown("DevTop"));
}

}  // namespace
}  // namespace vellura
