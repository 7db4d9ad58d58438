// Which stage a start builds, and what a reset leaves behind.
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "game/flow/GameMain.h"
#include "game/gameplay/CameraControll.h"
#include "game/gameplay/DrawLine.h"
#include "game/gameplay/HelicopterControll.h"
#include "game/stage/GameView.h"
#include "game/stage/StageBuilder.h"
#include "game/stage/StageControll.h"
#include "tests/support/game/MiniGame.h"

namespace vellura::test {
namespace {

using Options = MiniGame::Options;

// Stage i has one helicopter and one person of colour i % 4, so a helicopter's type tells which
// stage was built, except that stages 0 and 4 share colour 0.
Options FiveStages(int stored) {
  Options o;
  for (int i = 0; i < 5; ++i)
    o.stages.push_back({Record("[" + Heli(i % 4, 0, -6) + "]", "[" + Person(i % 4, 0, 6) + "]")});
  o.stored_stage_index = stored;
  return o;
}

// Keeps the log lines that start with the prefix; rfind from position 0 can match only there.
std::vector<std::string> SheetLines(World& world) {
  std::vector<std::string> out;
  for (const LogLine& l : world.log().lines())
    if (l.text.rfind("シート名：", 0) == 0) out.push_back(l.text);
  return out;
}

// With five stages, 5 becomes 0 and 12 becomes 2, both without an error. A negative index is not
// wrapped: -3 gives stage 0 and one logged error.
TEST(StageChoice, TheStoredIndexIsWrappedByTheNumberOfStages) {
  struct Case {
    int stored;
    int built;
    int errors;
  };
  const Case cases[] = {{0, 0, 0}, {3, 3, 0}, {4, 4, 0}, {5, 0, 0}, {12, 2, 0}, {-3, 0, 1}};
  for (const Case& c : cases) {
    MiniGame g(FiveStages(c.stored));
    g.main().StartGame(nullptr);
    EXPECT_EQ(g.view().current_stage_idx, c.built) << c.stored;
    EXPECT_EQ(g.view().built_stage_, c.built) << c.stored;
    EXPECT_EQ(g.fleet().GetHelicopters()->at(0)->type, c.built % 4) << "the helicopters of that stage";
    // Comparing the whole list also proves that one start logs its sheet only once.
    EXPECT_EQ(SheetLines(g.world()), std::vector<std::string>{"シート名：" + std::to_string(c.built)}) << c.stored;
    EXPECT_EQ(g.Errors(), c.errors) << c.stored;
  }
}

// A negative number repeats the last developer stage, or 0 if there was none, and logs nothing. A
// number past the end is wrapped, 7 % 5 = 2, and unlike the stored index this is logged as an
// error.
TEST(StageChoice, ADeveloperStageKeepsThePreviousNumberWhenNegativeAndIsWrappedWhenPastTheEnd) {
  MiniGame g(FiveStages(0));
  g.main().StartDevelopGame(-7, nullptr);
  EXPECT_EQ(g.view().built_stage_, 0) << "the first developer stage is 0";
  g.main().StartDevelopGame(3, nullptr);
  g.main().StartDevelopGame(-7, nullptr);
  EXPECT_EQ(g.view().built_stage_, 3);
  EXPECT_EQ(g.view().current_stage_idx, 0) << "a developer start leaves the normal stage alone";
  EXPECT_EQ(g.Errors(), 0);
  g.main().StartDevelopGame(7, nullptr);
  EXPECT_EQ(g.view().built_stage_, 2);
  EXPECT_EQ(g.view().dev_stage_idx, 2);
  EXPECT_EQ(g.Errors(), 1) << "the wrap is logged";
}

// The second start passes null, yet the first callback still answers. "ping" is the only entry, so
// neither start calls back on its own.
TEST(StageChoice, ANullCallbackKeepsTheOneStoredBefore) {
  MiniGame g(FiveStages(0));
  std::vector<std::string> heard;
  g.view().StartStage([&](const std::string& cmd, int) { heard.push_back(cmd); });
  g.view().StartStage(nullptr);
  g.view().callback_("ping", 0);
  EXPECT_EQ(heard, std::vector<std::string>{"ping"});
}

TEST(StageReset, EveryControllerIsShownAndResetAndTheInGameUserInterfaceShown) {
  MiniGame g(FiveStages(0));
  g.main().StartGame(nullptr);
  GameView& view = g.view();
  // Two controllers and the UI are hidden first, so finding them active afterwards is the work of
  // ClearAll.
  view.GetHelicopter()->gameObject().SetActive(false);
  view.GetDrawLine()->gameObject().SetActive(false);
  g.world().Child("Main/GameView/GameUI/UI").SetActive(false);
  view.ClearAll();
  for (const char* child : {"CameraControl", "HelicopterControl", "CharacterControl", "StageControl", "DrawLine"})
    EXPECT_TRUE(g.world().Child(std::string("Main/GameView/") + child).activeSelf()) << child;
  EXPECT_TRUE(g.world().Child("Main/GameView/GameUI/UI").activeSelf());
  EXPECT_TRUE(view.GetHelicopter()->GetHelicopters()->empty());
  EXPECT_EQ(view.GetHelicopter()->clones_->childCount(), 0) << "emptied at once, though freed at the frame's end";
}

// The first reset turns the other three cameras off. The play camera is then switched on by hand
// and survives a second reset, so that step must not be repeated on each reset. Choosing "play"
// leaves the main camera on as well.
TEST(StageCameras, OnlyTheMainCameraIsOnAfterTheFirstResetAndLaterResetsLeaveTheOthersAlone) {
  MiniGame g(FiveStages(0));
  g.view().ClearAll();
  CameraControll& cameras = *g.view().GetCamera();
  EXPECT_TRUE(cameras.GetMainCamera()->gameObject().activeSelf());
  for (Camera* c : {cameras.GetDrawCamera().get(), cameras.GetPlayCamera().get(), cameras.GetResultCamera().get()})
    EXPECT_FALSE(c->gameObject().activeSelf());
  cameras.GetPlayCamera()->gameObject().SetActive(true);
  g.view().ClearAll();
  EXPECT_TRUE(cameras.GetPlayCamera()->gameObject().activeSelf());
  cameras.ChangeUseCamera("play");
  EXPECT_TRUE(cameras.GetMainCamera()->gameObject().activeSelf());
}

}  // namespace
}  // namespace vellura::test
