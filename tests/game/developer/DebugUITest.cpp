// The debug overlay on its authored content (data/ui/debug_ui.json), beside a
// router and a game that are never started: what it shows when it is enabled,
// its page switch, and its own set-up.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/core/SceneLoader.h"
#include "engine/core/World.h"
#include "engine/ui/UiComponents.h"
#include "game/developer/DebugUI.h"
#include "game/developer/DeveloperFlags.h"
#include "game/developer/RegisterDeveloper.h"
#include "game/flow/RegisterFlow.h"
#include "game/screen_fit/ScreenFitComponents.h"
#include "tests/support/TestWorld.h"

namespace vellura {
namespace {

// Checks the debug overlay by calling its methods directly and then reading which objects are
// active and what was logged. Each test loads a small App tree that includes the authored overlay,
// which starts switched off. The display flag is kept in the world's DeveloperFlags, and the
// overlay looks at it on being enabled, so a test sets the flag first and activates the overlay
// after.
constexpr const char* kPagesPath = "App/GameMain/DebugUI/Canvas/Size";

class DebugUITest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterUiComponents();
    RegisterFlowComponents();
    RegisterDeveloperComponents();
    RegisterScreenFitComponents();
    world_ = test::MakeWorld();
    const char* data = std::getenv("VELLURA_DATA");
    // The include is looked up below the folder given as the last argument, so the tests run on
    // the same overlay file as the game.
    SceneLoader::LoadText(*world_, R"({"objects": [{"name": "App", "components": [{"type": "App"}], "children": [
        {"name": "GameMain", "components": [{"type": "GameMain"}], "children": [
          {"name": "GameMode", "components": [{"type": "GameMode"}]},
          {"include": "ui/debug_ui.json"}]}]}]})",
                          "app.json", data != nullptr ? data : "data");
    overlay_ = &world_->Child("App/GameMain/DebugUI");
    ui_ = &overlay_->Require<DebugUI>();
  }
  // Reads the page's own switch, not whether it can be seen. The page tests rely on this, since
  // they leave the overlay itself off.
  bool PageActive(const char* page) { return world_->Child(std::string(kPagesPath) + "/" + page).activeSelf(); }

  // Declared before ui_ so that it is destroyed after it. The world also owns the object overlay_
  // points to.
  std::unique_ptr<World> world_;
  GameObject* overlay_ = nullptr;
  Ref<DebugUI> ui_;
};

TEST_F(DebugUITest, EnablingShowsTheCanvasOnlyWhileTheDisplayFlagIsOn) {
  GameObject& canvas = overlay_->Child("Canvas");
  ASSERT_FALSE(overlay_->activeSelf()) << "authored off";
  overlay_->SetActive(true);
  EXPECT_TRUE(overlay_->activeSelf());
  EXPECT_FALSE(canvas.activeSelf());
  // Switched off and on again because setting the flag alone changes nothing on an overlay that is
  // already enabled.
  overlay_->SetActive(false);
  world_->Get<DeveloperFlags>().display_ = true;
  overlay_->SetActive(true);
  EXPECT_TRUE(canvas.activeSelf());
  world_->Get<DeveloperFlags>().display_ = false;
  EXPECT_TRUE(canvas.activeSelf()) << "the flag is read when the overlay becomes enabled, not later";
  ui_->ClearAll();
  EXPECT_FALSE(overlay_->activeSelf());
}

TEST_F(DebugUITest, WithoutACanvasTheOverlaySwitchesItselfOff) {
  // The flag is turned on as well, which leaves the missing canvas as the one reason for the
  // overlay to go off.
  ui_->canvas_ = nullptr;
  world_->Get<DeveloperFlags>().display_ = true;
  overlay_->SetActive(true);
  EXPECT_FALSE(overlay_->activeSelf());
}

TEST_F(DebugUITest, PageSwitchShowsOnePageOrNone) {
  struct Case {
    const char* name;
    const char* shown;  // null: none
  };
  // A name that matches no page, "all" included, hides all four pages and returns an empty
  // reference.
  const Case cases[] = {{"Popup", "Popup"},     {"Popup2", "Popup2"},
                        {"Buttons", "Buttons"}, {"ButtonSwitch", "ButtonSwitch"},
                        {"all", nullptr},       {"Nope", nullptr}};
  for (const Case& c : cases) {
    Ref<GameObject> page = ui_->VisibleChildByName(c.name);
    EXPECT_EQ(page ? page->name() : "(none)", c.shown != nullptr ? c.shown : "(none)") << c.name;
    for (const char* p : {"ButtonSwitch", "Buttons", "Popup", "Popup2"})
      EXPECT_EQ(PageActive(p), c.shown != nullptr && std::string(p) == c.shown) << c.name << ": " << p;
  }
}

TEST_F(DebugUITest, PopupHandlersLogThenSwitchAndTellWhetherAPopupShows) {
  EXPECT_FALSE(ui_->IsShowPopup());
  ui_->OnOpenPopup1();
  EXPECT_TRUE(ui_->IsShowPopup());
  ui_->OnOpenPopup2();
  EXPECT_TRUE(ui_->IsShowPopup());
  EXPECT_FALSE(PageActive("Popup"));
  ui_->ClosePopup();
  EXPECT_FALSE(ui_->IsShowPopup());
  EXPECT_TRUE(PageActive("Buttons"));
  std::vector<std::string> lines;
  for (const LogLine& l : world_->log().lines()) lines.push_back(l.text);
  // The whole captured log is compared, so each handler has to write exactly one line, in the
  // order of the calls.
  EXPECT_EQ(lines, (std::vector<std::string>{"ポップアップUI1枚目表示処理", "ポップアップUI2枚目表示処理",
                                             "ポップアップUI終了処理"}));
}

// The message comes first: a handler whose action fails has logged it, and its
// page switch does not happen.
TEST_F(DebugUITest, HandlersLogBeforeTheyAct) {
  // Opens a popup first, so that a page switch made by the failing restart would be visible.
  ui_->OnOpenPopup1();
  // Drops the popup's own line, so that index 0 below is the restart's message.
  world_->log().ClearCapture();
  // Called through the world, which turns the handler's failure into an error in the log, where
  // the test can look for it.
  world_->Invoke(*ui_, "test", [&] { ui_->OnRestart(); });  // a game that was never set up cannot restart
  ASSERT_GE(world_->log().lines().size(), 2u);
  EXPECT_EQ(world_->log().lines()[0].text, "リスタートボタン処理");
  EXPECT_EQ(world_->log().lines()[1].level, LogLevel::kError);
  EXPECT_TRUE(PageActive("Popup")) << "stopped before the page switch";
}

TEST_F(DebugUITest, InitHidesTheSwitchAndTheFirstPopupOnce) {
  ui_->Init();
  EXPECT_FALSE(PageActive("ButtonSwitch"));
  EXPECT_FALSE(PageActive("Popup"));
  EXPECT_TRUE(PageActive("Buttons"));
  ui_->OnOpenPopup1();
  // The second call must do nothing. If Init hid the pages again, it would close the popup opened
  // just before.
  ui_->Init();
  EXPECT_TRUE(PageActive("Popup"));
}

}  // namespace
}  // namespace vellura
