// The home screen's UI: its one-time set-up, the areas it finds and its layers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Error.h"
#include "engine/core/SceneLoader.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiComponents.h"
#include "game/ui/HomeUI.h"
#include "game/ui/RegisterUi.h"
#include "tests/support/TestWorld.h"

namespace vellura {
namespace {

// The front layer has areas of the same names, so a lookup by name alone finds the wrong ones.
constexpr const char* kHome = R"({"objects": [
  {"name": "HomeUI", "components": [{"type": "HomeUI"}], "children": [
    {"name": "UI", "children": [
      {"name": "Canvas", "children": [{"name": "Size", "children": [
        {"name": "Center", "children": [{"name": "StartButton", "components": [{"type": "Button"}]},
                                        {"name": "Title", "components": [{"type": "Text"}]}]},
        {"name": "Right"}, {"name": "Left"}]}]},
      {"name": "CanvasFront", "children": [{"name": "Size", "children": [
        {"name": "Center"}, {"name": "Right"}, {"name": "Left"}, {"name": "WaitScreen"}]}]}]}]}]})";

// Loads the scene but does not call Init, so that each test can look at the state before it or
// choose when it runs.
class HomeUITest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterUiComponents();
    RegisterGameUiComponents();
    world_ = test::MakeWorld();
    SceneLoader::LoadText(*world_, kHome, "home.json", ".");
    ui_ = &world_->Child("HomeUI").Require<HomeUI>();
  }
  // Paths are given from below "HomeUI", which lets a test tell the areas under "Canvas" from
  // those of the same name under "CanvasFront".
  GameObject& Object(const std::string& path) { return world_->Child("HomeUI/" + path); }

  std::unique_ptr<World> world_;
  Ref<HomeUI> ui_;
};

TEST_F(HomeUITest, InitCollectsTheElementsAndFindsTheThreeAreas) {
  EXPECT_FALSE(ui_->IsSetuped());
  ui_->Init();
  // An ASSERT, since the lookups below mean nothing when the set-up has not happened.
  ASSERT_TRUE(ui_->IsSetuped());
  EXPECT_EQ(ui_->GetButton("StartButton"), Object("UI/Canvas/Size/Center/StartButton").GetComponent<Button>());
  EXPECT_EQ(ui_->GetText("Title"), Object("UI/Canvas/Size/Center/Title").GetComponent<Text>());
  // The areas are compared by address with the objects under "Canvas". A search by name that ended
  // in "CanvasFront" would return an object with the right name and still fail here.
  EXPECT_EQ(ui_->ui_center(), &Object("UI/Canvas/Size/Center"));
  EXPECT_EQ(ui_->ui_right(), &Object("UI/Canvas/Size/Right"));
  EXPECT_EQ(ui_->ui_left(), &Object("UI/Canvas/Size/Left"));
}

// Between the two calls the tree is changed so that a second pass would show: a new button lies
// below the right area, and another object has taken over the name "Right". Both results must stay
// those of the first call.
TEST_F(HomeUITest, InitRunsOnce) {
  ui_->Init();
  // The reference is taken before the renaming, because afterwards this path leads to the new
  // object.
  GameObject& first_right = Object("UI/Canvas/Size/Right");
  world_->CreateObject("LateButton", &first_right).AddComponent<Button>();
  first_right.SetName("OldRight");
  GameObject& new_right = world_->CreateObject("Right", &Object("UI/Canvas/Size"));
  ui_->Init();
  EXPECT_EQ(ui_->GetButton("LateButton"), nullptr) << "collected again";
  EXPECT_EQ(ui_->ui_right(), &first_right) << "looked up again, found " << new_right.Path();
}

TEST_F(HomeUITest, ShowsAndHidesTheWholeUIAndTheWaitScreen) {
  ui_->Init();
  // Pairs a setter with the object it must change. The member pointer lets both setters run
  // through the same checks.
  struct Case {
    void (HomeUI::*set)(bool);
    const char* path;
  };
  const Case cases[] = {{&HomeUI::SetVisibleUI, "UI"},
                        {&HomeUI::SetVisibleWaitScreen, "UI/CanvasFront/Size/WaitScreen"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    // Hiding comes both first and last, so a setter that works only once, or only in one
    // direction, is noticed.
    for (bool active : {false, true, false}) {
      ((*ui_).*c.set)(active);
      EXPECT_EQ(Object(c.path).activeSelf(), active);
    }
    ((*ui_).*c.set)(true);
  }
  // These objects lie on the path to the wait screen. Hiding a child must not be done by switching
  // off one of its parents, which would hide the rest of the layer too.
  EXPECT_TRUE(Object("UI/Canvas").activeSelf()) << "only the named object changes";
  EXPECT_TRUE(Object("UI/CanvasFront/Size").activeSelf());
}

// A fresh HomeUI already holds a callback that can be called, so its users need no check for an
// empty one.
TEST_F(HomeUITest, TheCallbackDoesNothingUntilOneIsSet) {
  ASSERT_TRUE(ui_->callback());
  ui_->callback()("idle");
  std::vector<std::string> heard;
  // The lambda holds heard by reference, so it may be called only while this test body runs.
  ui_->SetCallBack([&](const std::string& command) { heard.push_back(command); });
  ui_->callback()("idle");
  EXPECT_EQ(heard, std::vector<std::string>{"idle"});
}

// Init stops at the first area it cannot find and does not undo its work. With "Right" absent, the
// centre is already set, but the left area is still null although "Left" exists: the order is
// centre, right, left.
TEST(HomeUIInit, AMissingAreaStopsInitWithAnErrorNamingIt) {
  RegisterGameUiComponents();
  auto world = test::MakeWorld();
  SceneLoader::LoadText(*world, R"({"objects": [{"name": "HomeUI", "components": [{"type": "HomeUI"}],
      "children": [{"name": "UI", "children": [{"name": "Canvas", "children": [{"name": "Size",
        "children": [{"name": "Center"}, {"name": "Left"}]}]}]}]}]})",
                        "partial.json", ".");
  HomeUI& ui = world->Child("HomeUI").Require<HomeUI>();
  // A try block rather than EXPECT_THROW, because the message is checked as well: it must name the
  // missing area.
  try {
    ui.Init();
    FAIL() << "Init went through without \"Right\"";
  } catch (const EngineError& e) {
    EXPECT_NE(std::string(e.what()).find("Right"), std::string::npos) << e.what();
  }
  EXPECT_EQ(ui.ui_center(), &world->Child("HomeUI/UI/Canvas/Size/Center")) << "what Init did before stays";
  EXPECT_EQ(ui.ui_left(), nullptr);
}

}  // namespace
}  // namespace vellura
