// The developer menu on its authored panel (data/ui/devtop.json): stage number,
// pages, the start command, the display flag, the day of the week, the stage
// check, and how its buttons are bound.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/SceneLoader.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiComponents.h"
#include "game/developer/DevTop.h"
#include "game/developer/DeveloperFlags.h"
#include "game/developer/RegisterDeveloper.h"
#include "game/screen_fit/ScreenFitComponents.h"
#include "tests/support/TestWorld.h"

namespace vellura {
namespace {

using Sent = std::vector<std::pair<std::string, int>>;

// Loads the authored panel and switches it on, but leaves StartDevTop to Start, so a test can also
// use the menu's operations without a callback. Commands sent by the menu are collected in sent_,
// in order, and compared as a whole.
class DevTopTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterUiComponents();
    RegisterDeveloperComponents();
    RegisterScreenFitComponents();
    world_ = test::MakeWorld();
    // The panel as the router holds it.
    SceneLoader::LoadText(*world_, R"({"objects": [{"name": "App", "children": [{"include": "ui/devtop.json"}]}]})",
                          "app.json", test::DataDir());
    panel_ = &world_->Child("App/DevTop");
    // The buttons take clicks only while they are shown, so the panel has to be active before a
    // test uses Click.
    panel_->SetActive(true);
    dev_ = &panel_->Require<DevTop>();
  }
  void Start() {
    dev_->StartDevTop([this](const std::string& cmd, int v) { sent_.emplace_back(cmd, v); });
  }
  // A failed ASSERT leaves only this helper, and the calling test goes on. The check keeps a
  // missing button from being used through an empty reference.
  void Click(const char* button) {
    Ref<Button> b = dev_->GetButton(button);
    ASSERT_TRUE(b) << button;
    b->Click();
  }
  std::string TextOf(const char* name) { return dev_->GetText(name)->text(); }
  bool Shown(const std::string& path) { return panel_->Child("Canvas/Size/" + path).activeSelf(); }
  DeveloperFlags& flags() { return world_->Get<DeveloperFlags>(); }
  // The index of the one active day label; -1 when none or several are.
  int ShownDayLabel() {
    GameObject& labels = panel_->Child("Canvas/Size/Grid/DayWeek/grid/DayWeekText");
    // Goes from -1 to the index of the first active label, and to -2 at a second one, where it
    // stays. With labels 2 and 5 active it runs -1, 2, -2 and the result is -1, so two labels at
    // once cannot pass for one.
    int shown = -1;
    for (int i = 0; i < labels.childCount(); ++i)
      if (labels.GetChild(i).activeSelf()) shown = shown == -1 ? i : -2;
    return shown < 0 ? -1 : shown;
  }

  std::unique_ptr<World> world_;
  GameObject* panel_ = nullptr;
  Ref<DevTop> dev_;
  Sent sent_;
};

TEST_F(DevTopTest, StartShowsTheStageNumberAndTheFirstPageAndWiresTheCallback) {
  Start();
  EXPECT_EQ(TextOf("TextStageName"), "0");
  EXPECT_TRUE(Shown("Grid"));
  EXPECT_FALSE(Shown("Grid_2"));
  Click("GameStartButton");
  EXPECT_EQ(sent_, (Sent{{"stage_dev", 0}}));
}

TEST_F(DevTopTest, PagesAlternateInBothDirections) {
  Start();
  struct Case {
    int from;
    const char* button;
    int to;
  };
  // With two pages, next and previous lead to the same place, so both buttons must give the other
  // page from either side.
  const Case cases[] = {{0, "PageChange0", 1}, {0, "PageChange1", 1}, {1, "PageChange0", 0}, {1, "PageChange1", 0}};
  for (const Case& c : cases) {
    // The menu stays on the page where the last case ended. One click is enough to reach the
    // wanted page, as there are only two.
    if (dev_->current_page() != c.from) Click("PageChange1");
    ASSERT_EQ(dev_->current_page(), c.from);
    Click(c.button);
    EXPECT_EQ(dev_->current_page(), c.to) << c.button << " from " << c.from;
    EXPECT_EQ(Shown("Grid"), c.to == 0) << c.button << " from " << c.from;
    EXPECT_EQ(Shown("Grid_2"), c.to == 1) << c.button << " from " << c.from;
  }
}

TEST_F(DevTopTest, StageNumberIsNeitherWrappedNorBoundedAndIsSentAsShown) {
  Start();
  // The steps add up from 0: three times plus 1 gives 3, minus 10 gives -7, minus 1 gives -8 and
  // plus 10 gives 2. Crossing zero neither stops nor wraps the number.
  const std::pair<const char*, int> steps[] = {{"StagePlus1", 1},    {"StagePlus1", 2},   {"StagePlus1", 3},
                                               {"StageMinus10", -7}, {"StageMinus1", -8}, {"StagePlus10", 2}};
  for (const auto& [button, expected] : steps) {
    Click(button);
    EXPECT_EQ(dev_->GetStageIndex(), expected) << button;
    EXPECT_EQ(TextOf("TextStageName"), std::to_string(expected)) << button;
  }
  // From 2, minus 10 and minus 1 give -9.
  Click("StageMinus10");
  Click("StageMinus1");
  EXPECT_EQ(TextOf("TextStageName"), "-9");
  Click("GameStartButton");
  EXPECT_EQ(sent_, (Sent{{"stage_dev", -9}})) << "sent unchanged, negative too";
  // The loop argument makes no difference here: -9 + 1000 is shown as 991.
  dev_->OnChangeStageIndex(1000, true);
  EXPECT_EQ(TextOf("TextStageName"), "991") << "no wrap, looped or not";
}

TEST_F(DevTopTest, MenuKeepsItsStateAndItsBindingsAcrossOpenings) {
  Start();
  Click("StagePlus10");
  Click("PageChange1");
  Sent other;
  // Starts the menu a second time without closing it, with another callback. The single StagePlus1
  // click below must take the stage from 10 to 11; handlers bound twice would make it 12.
  dev_->StartDevTop([&other](const std::string& cmd, int v) { other.emplace_back(cmd, v); });
  EXPECT_EQ(TextOf("TextStageName"), "10");
  EXPECT_TRUE(Shown("Grid_2")) << "the page it was on";
  Click("PageChange0");
  Click("StagePlus1");
  Click("GameStartButton");
  EXPECT_TRUE(sent_.empty());
  EXPECT_EQ(other, (Sent{{"stage_dev", 11}})) << "the latest callback gets the start";
}

TEST_F(DevTopTest, DisplayFlagFlipsAndSaysWhichItIs) {
  Start();
  ASSERT_FALSE(flags().display_);
  // The button sits on the second page while the first is showing, so this click must leave the
  // flag as it was.
  Click("DebugUIDisplay");
  EXPECT_FALSE(flags().display_) << "its page is hidden: the button takes no click";
  Click("PageChange1");
  Click("DebugUIDisplay");
  EXPECT_TRUE(flags().display_);
  EXPECT_EQ(TextOf("TextDebugUIDisplay"), "表示中");
  Click("DebugUIDisplay");
  EXPECT_FALSE(flags().display_);
  EXPECT_EQ(TextOf("TextDebugUIDisplay"), "非表示中");
}

TEST_F(DevTopTest, DayOfWeekStaysWithinTheWeekAndShowsOneLabel) {
  Start();
  struct Case {
    int from;
    void (DevTop::*op)();
    int to;
  };
  // Days run from 0 to 6, and -1 means that none is chosen. Both steps lead from -1 to 0, and at
  // the ends the day stays put: plus keeps 6, and minus keeps 0 and does not fall back to -1. Only
  // clearing gives -1.
  const Case cases[] = {
      {-1, &DevTop::OnButton_DayWeek_Plus, 0}, {-1, &DevTop::OnButton_DayWeek_Minus, 0},
      {6, &DevTop::OnButton_DayWeek_Plus, 6},  {0, &DevTop::OnButton_DayWeek_Minus, 0},
      {3, &DevTop::OnButton_DayWeek_Plus, 4},  {3, &DevTop::OnButton_DayWeek_Clear, -1},
  };
  for (const Case& c : cases) {
    flags().day_of_week_ = c.from;
    ((*dev_).*c.op)();
    EXPECT_EQ(flags().day_of_week_, c.to) << "from " << c.from;
    // The label after the seven days, at index 7, stands for no day, so exactly one label is
    // active in every state.
    EXPECT_EQ(ShownDayLabel(), c.to < 0 ? 7 : c.to) << "from " << c.from;
  }
}

TEST_F(DevTopTest, DayButtonsOfThePanelReachTheDayOperations) {
  Start();
  // The world starts with no day chosen, so two clicks go from -1 to 0 and then to 1.
  Click("DayPlus");
  Click("DayPlus");
  EXPECT_EQ(flags().day_of_week_, 1);
  EXPECT_EQ(ShownDayLabel(), 1);
  Click("DayClear");
  EXPECT_EQ(ShownDayLabel(), 7);
}

TEST_F(DevTopTest, StageCheckCounterIsClampedToFourDigits) {
  struct Case {
    int from, n, to;
  };
  // The counter stays between 0 and 9999: 3 - 5 ends at 0, and 0 + 20000 at 9999. The INT_MAX case
  // needs care, because 9999 + INT_MAX does not fit in an int; the sum has to be limited before it
  // can overflow.
  const Case cases[] = {{3, -5, 0}, {0, 20000, 9999}, {9990, 5, 9995}, {9999, INT_MAX, 9999}, {0, INT_MIN, 0}};
  for (const Case& c : cases) {
    // Brings the counter to 0 from any value it can hold, since 10000 is more than its maximum.
    // Adding c.from then sets the starting value, with no need for a setter.
    dev_->OnButtonStageCheckCommon(-10000);
    dev_->OnButtonStageCheckCommon(c.from);
    ASSERT_EQ(dev_->stage_check(), c.from);
    dev_->OnButtonStageCheckCommon(c.n);
    EXPECT_EQ(dev_->stage_check(), c.to) << c.from << " + " << c.n;
  }
}

TEST_F(DevTopTest, MapCaptureIsSentWithItsMode) {
  Start();
  dev_->OnButton_MapCapture(2);
  EXPECT_EQ(sent_, (Sent{{"map_capture", 2}}));
}

// Rebinding a button replaces the handler bound at run time; the panel's own
// scene listener (here: the day buttons' operation) stays.
TEST_F(DevTopTest, RebindingKeepsTheSecondHandlerAndTheSceneListener) {
  Start();
  std::vector<std::string> calls;
  dev_->AddButtonCallback("DayPlus", [&] { calls.push_back("first"); });
  // Takes the place of the handler added just above, so one click must record "second" alone.
  dev_->AddButtonCallback("DayPlus", [&] { calls.push_back("second"); });
  Click("DayPlus");
  EXPECT_EQ(calls, std::vector<std::string>{"second"});
  // The day went from -1 to 0, a single step, so the scene's listener ran exactly once beside the
  // new handler.
  EXPECT_EQ(flags().day_of_week_, 0) << "the scene's own listener still ran";
}

// Two buttons share a name: the first met depth-first (inside an earlier
// sibling, however deep) is the one the menu binds.
TEST(DevTopBindingTest, DuplicateNamesBindTheFirstInDepthFirstOrder) {
  RegisterUiComponents();
  RegisterDeveloperComponents();
  RegisterScreenFitComponents();
  auto world = test::MakeWorld();
  // The first StagePlus1 lies two levels deeper than the one in Grid_2. A search level by level
  // would find the Grid_2 button first, so the scene tells the two search orders apart.
  SceneLoader::LoadText(*world, R"({"objects": [{"name": "DevTop", "components": [{"type": "DevTop"}], "children": [
      {"name": "Canvas", "children": [{"name": "Size", "children": [
        {"name": "Grid", "children": [{"name": "Row", "children": [{"name": "Deeper", "children": [
          {"name": "StagePlus1", "components": [{"type": "Button"}]}]}]}]},
        {"name": "Grid_2", "children": [{"name": "StagePlus1", "components": [{"type": "Button"}]}]},
        {"name": "TextStageName", "components": [{"type": "Text"}]}]}]}]}]})",
                        "dup.json", ".");
  DevTop& dev = world->Child("DevTop").Require<DevTop>();
  dev.StartDevTop(NoCommandInt());
  // Both buttons are reached by their full path, because their shared name cannot tell them apart.
  // The unbound one is clicked first, while the stage is still 0, so any effect it had would show.
  world->Child("DevTop/Canvas/Size/Grid_2/StagePlus1").Require<Button>().Click();
  EXPECT_EQ(dev.GetStageIndex(), 0) << "the later, shallower button is not bound";
  world->Child("DevTop/Canvas/Size/Grid/Row/Deeper/StagePlus1").Require<Button>().Click();
  EXPECT_EQ(dev.GetStageIndex(), 1);
}

}  // namespace
}  // namespace vellura
