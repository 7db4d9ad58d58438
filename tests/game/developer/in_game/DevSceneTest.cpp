// The developer screens in the real scene: who can reach the menu, the overlay
// and its buttons in a running game, and a developer stage played from the menu
// and back, recorded and replayed.
#include <gtest/gtest.h>

#include <string>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "app/CommandLine.h"
#include "app/HeadlessRunner.h"
#include "app/Replay.h"
#include "game/developer/DevTop.h"
#include "game/developer/DeveloperAccess.h"
#include "game/developer/DeveloperFlags.h"
#include "game/flow/Fade.h"
#include "tests/game/developer/in_game/DevSession.h"
#include "tests/support/TestWorld.h"

namespace vellura::test {
namespace {

constexpr const char* kMenu = "App/DevTop";
constexpr const char* kGame = "App/GameMain";
constexpr const char* kGrid = "App/DevTop/Canvas/Size/Grid/";
constexpr const char* kMenuSize = "App/DevTop/Canvas/Size/";
constexpr const char* kOverlay = "App/GameMain/DebugUI";
constexpr const char* kPages = "App/GameMain/DebugUI/Canvas/Size/";
constexpr const char* kFade = "App/GameMain/GameMode/Canvas/Size/Fade";
constexpr const char* kSuccessTap = "App/GameMain/GameMode/GameModeSuccess/UI/Canvas/Size/Center/Button";

std::string At(const char* base, const std::string& rest) { return base + rest; }

DevSession::Options Developer(std::string record = "", const Replay* replay = nullptr) {
  DevSession::Options o;
  o.developer_menu = true;
  o.stored_stage_index = 3;  // a player's progress, which developer games leave alone
  o.record = std::move(record);
  o.replay = replay;
  return o;
}

// The boot has run and the router shows the menu.
void ToMenu(DevSession& s) {
  ASSERT_TRUE(s.FramesUntil([&] { return s.Shown(kMenu); }, 120)) << s.Errors();
}

// From the menu: start the stage shown and wait until lines can be drawn.
void StartShownStage(DevSession& s) {
  s.Tap(At(kGrid, "GameStartButton"));
  ASSERT_TRUE(s.FramesUntil([&] { return s.Mode() == "IDLE"; }, 300)) << s.Mode() << s.Errors();
}

TEST(DevSceneTest, PlayersNeverSeeTheDeveloperScreens) {
  DevSession s({});
  DeveloperAccess& access = s.world().Get<DeveloperAccess>();
  ASSERT_TRUE(s.FramesUntil([&] { return s.Mode() == "IDLE"; }, 300)) << s.Errors();
  access.Request();  // the menu key, pressed by a player
  s.Frames(30);
  EXPECT_FALSE(access.pending());
  EXPECT_FALSE(s.Shown(kMenu));
  EXPECT_TRUE(s.Shown(kGame));
  EXPECT_FALSE(s.Shown(kOverlay));
  EXPECT_EQ(s.world().log().CountErrors(), 0) << s.Errors();
}

TEST(DevSceneTest, TheMenuKeyWaitsForTheRouterThenOpensTheMenuOverAGame) {
  DevSession s(Developer());
  DeveloperAccess& access = s.world().Get<DeveloperAccess>();
  access.Request();  // before the boot has started anything
  s.Frames(3);
  EXPECT_TRUE(access.pending()) << "no router yet";
  ToMenu(s);
  s.Frame();
  EXPECT_FALSE(access.pending());
  StartShownStage(s);
  access.Request();
  s.Frame();
  EXPECT_TRUE(s.Shown(kMenu));
  EXPECT_FALSE(s.Shown(kGame));
  s.Tap(At(kGrid, "StagePlus1"));
  EXPECT_EQ(s.world().Child(kMenu).Require<DevTop>().GetStageIndex(), 1) << "the menu is wired";
  EXPECT_EQ(s.world().log().CountErrors(), 0) << s.Errors();
}

// The overlay shows in games while the display flag is on; each button logs, acts
// and switches the page.
TEST(DevSceneTest, OverlayButtonsInARunningGame) {
  DevSession s(Developer());
  ToMenu(s);
  StartShownStage(s);
  EXPECT_FALSE(s.Shown(At(kOverlay, "/Canvas"))) << "the flag is off";
  s.world().Get<DeveloperAccess>().Request();
  s.Frame();
  s.Tap(At(kMenuSize, "PageChange1"));
  s.Tap(At(kMenuSize, "Grid_2/DebugUIDisplay"));
  ASSERT_TRUE(s.world().Get<DeveloperFlags>().display_);
  s.Tap(At(kMenuSize, "PageChange0"));
  StartShownStage(s);
  ASSERT_TRUE(s.Shown(At(kPages, "Buttons")));

  // In play order: a press during a result screen is also that screen's tap, so
  // only the restart, which hides the screen first, is pressed while one shows.
  struct Step {
    const char* button;  // below the pages
    const char* logged;
    const char* mode;  // afterwards
    const char* page;  // shown afterwards
  };
  const Step steps[] = {
      {"Buttons/HomeButton", "ホーム画面遷移ボタン処理", "HOME", "Buttons"},
      {"Buttons/PopupButton", "ポップアップUI1枚目表示処理", "HOME", "Popup"},
      {"Popup/NextButton", "ポップアップUI2枚目表示処理", "HOME", "Popup2"},
      {"Popup2/CloseButton", "ポップアップUI終了処理", "HOME", "Buttons"},
      {"Buttons/SuccessButton", "成功画面遷移ボタン処理", "SUCCESS", "Buttons"},
      {"Buttons/RestartButton", "リスタートボタン処理", "HOME", "Buttons"},
  };
  for (const Step& step : steps) {
    const int builds = s.Count("シート名：0");
    s.Tap(At(kPages, step.button));
    s.Frame();
    EXPECT_EQ(s.Count(step.logged), 1) << step.button;
    EXPECT_EQ(s.Mode(), step.mode) << step.button;
    EXPECT_EQ(s.Count("シート名：0") - builds, step.button == std::string("Buttons/RestartButton") ? 1 : 0)
        << step.button << ": only the restart builds the stage anew";
    for (const char* page : {"Buttons", "Popup", "Popup2"})
      EXPECT_EQ(s.Shown(At(kPages, page)), std::string(page) == step.page) << step.button << ": " << page;
  }

  s.Tap(At(kPages, "Buttons/DevTopButton"));
  EXPECT_EQ(s.Count("開発用メニュー起動ボタン処理"), 1);
  EXPECT_TRUE(s.Shown(kMenu));
  EXPECT_FALSE(s.Shown(kGame));
  for (const char* page : {"Buttons", "Popup", "Popup2", "ButtonSwitch"})
    EXPECT_FALSE(s.world().Child(At(kPages, page)).activeSelf()) << page;
  StartShownStage(s);
  EXPECT_TRUE(s.Shown(At(kOverlay, "/Canvas/Safe/Tab"))) << "every page hidden: the tab brings them back";
  s.Tap(At(kOverlay, "/Canvas/Safe/Tab"));
  EXPECT_TRUE(s.Shown(At(kPages, "Buttons")));
  s.Tap(At(kPages, "Buttons/FailButton"));
  EXPECT_EQ(s.Count("失敗画面遷移ボタン処理"), 1);
  EXPECT_EQ(s.Mode(), "FAIL");
  EXPECT_EQ(s.StoredStageIndex(), 3) << "jumps to success in a developer game save nothing";
}

// Stage 5 from the menu, cleared with its reference solution: the menu returns
// with its stage number, and the stored progress (3) is untouched. The same run is
// recorded and replayed in a fresh session with the same outcome.
TEST(DevSceneTest, StageFiveFromTheMenuIsClearedAndTheMenuReturns) {
  const std::string replay_file = TempDir("devreplay") + "/stage5.jsonl";
  int64_t frames = 0;
  {
    DevSession s(Developer(replay_file));
    ToMenu(s);
    for (int i = 0; i < 5; ++i) s.Tap(At(kGrid, "StagePlus1"));
    StartShownStage(s);
    ASSERT_EQ(s.Dump()["stage"], 5);
    s.DrawSolution();
    ASSERT_TRUE(s.FramesUntil([&] { return s.Mode() == "SUCCESS"; }, 1200)) << s.Mode() << s.Errors();
    s.Frames(60);
    s.Tap(kSuccessTap);
    ASSERT_TRUE(s.FramesUntil([&] { return s.Shown(kMenu); }, 300)) << s.Mode() << s.Errors();
    s.Frames(10);
    frames = s.world().time().FrameCount();
    EXPECT_EQ(s.world().Child(kMenu).Require<DevTop>().GetStageIndex(), 5);
    EXPECT_EQ(s.StoredStageIndex(), 3);
    EXPECT_EQ(s.Dump()["stage_index"], 3);
    EXPECT_EQ(s.world().log().CountErrors(), 0) << s.Errors();
  }
  const Replay replay = Replay::Load(replay_file);
  DevSession again(Developer("", &replay));
  again.Frames(static_cast<int>(frames));
  EXPECT_TRUE(again.Shown(kMenu)) << again.Mode() << again.Errors();
  EXPECT_FALSE(again.Shown(kGame));
  EXPECT_EQ(again.Count("シート名：5"), 2) << "built for the play, and again behind the returned menu";
  EXPECT_EQ(again.world().Child(kMenu).Require<DevTop>().GetStageIndex(), 5);
  EXPECT_EQ(again.StoredStageIndex(), 3);
}

// The out-in fade of a success runs 2.1 s, but the menu returns 1.3 s after the
// tap and hides the game. The next stage from the menu must start with the
// overlay at rest, not replay the cut-off fade over its first seconds.
TEST(DevSceneTest, AFadeCutOffByTheReturningMenuIsNotPlayedOverTheNextStage) {
  DevSession s(Developer());
  ToMenu(s);
  StartShownStage(s);
  s.DrawSolution();
  ASSERT_TRUE(s.FramesUntil([&] { return s.Mode() == "SUCCESS"; }, 1200)) << s.Mode() << s.Errors();
  s.Frames(60);
  s.Tap(kSuccessTap);
  ASSERT_TRUE(s.FramesUntil([&] { return s.Shown(kMenu); }, 300)) << s.Mode() << s.Errors();
  const Fade& fade = s.world().Child(kFade).Require<Fade>();
  EXPECT_EQ(fade.mode_, Fade::FADE_TYPE::NONE);
  EXPECT_TRUE(fade.IsEnd());
  EXPECT_FALSE(s.world().Child(kFade).activeSelf());
  StartShownStage(s);
  int black = 0;
  for (int i = 0; i < 150 && s.Mode() == "IDLE"; ++i) {
    black += s.Shown(kFade) ? 1 : 0;
    s.Frame();
  }
  EXPECT_EQ(s.Mode(), "IDLE");
  EXPECT_EQ(black, 0) << "frames of the next stage under the fade";
  EXPECT_EQ(fade.mode_, Fade::FADE_TYPE::NONE);
  EXPECT_EQ(s.world().log().CountErrors(), 0) << s.Errors();
}

// The same play from the command line, as a developer runs it:
//   vellura --headless --developer --input tests/game/developer/in_game/replays/developer_stage5.jsonl ...
TEST(DevSceneTest, HeadlessRunOfTheDeveloperReplayClearsStageFiveAndKeepsTheProgress) {
  namespace fs = std::filesystem;
  const char* data = std::getenv("VELLURA_DATA");
  const fs::path data_dir = data != nullptr ? data : "data";
  const std::string dir = TempDir("devcli");
  std::ofstream(fs::path(dir) / "store.json") << R"({"Stage_Index": 3})";
  const CommandLine c = CommandLine::Parse(
      {"--headless", "--developer", "--data", data_dir.string(), "--save-dir", dir, "--input",
       (data_dir.parent_path() / "tests/game/developer/in_game/replays/developer_stage5.jsonl").string(),
       "--dump-state", dir + "/out.json", "--log", dir + "/run.log"});
  ASSERT_EQ(HeadlessRunner::Run(c), 0);
  std::ifstream dump_file(dir + "/out.json");
  const nlohmann::json dump = nlohmann::json::parse(dump_file);
  EXPECT_EQ(dump["errors"], 0);
  EXPECT_EQ(dump["stage"], 5);
  EXPECT_EQ(dump["stage_index"], 3);
  std::ifstream log(dir + "/run.log");
  std::string text((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
  EXPECT_NE(text.find("成功画面終了"), std::string::npos) << text;
}

}  // namespace
}  // namespace vellura::test
