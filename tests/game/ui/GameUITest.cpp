// The in-game UI's mode panels and layers, on a small panel tree.
#include <gtest/gtest.h>

#include "engine/core/SceneLoader.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiComponents.h"
#include "game/ui/GameUI.h"
#include "game/ui/RegisterUi.h"
#include "tests/support/TestWorld.h"

namespace vellura {
namespace {

// The canvases are plain named objects without a Canvas component: the tests look only at active
// flags and listeners, so nothing has to be laid out or drawn. The mode panels lie under "Canvas",
// the wait screen under "CanvasFront".
constexpr const char* kPanels = R"({"objects": [
  {"name": "GameUI", "components": [{"type": "GameUI"}], "children": [
    {"name": "UI", "children": [
      {"name": "Canvas", "children": [{"name": "Size", "children": [
        {"name": "Home"}, {"name": "Idle"},
        {"name": "Play", "children": [{"name": "Center"}, {"name": "Right"},
                                      {"name": "Left", "children": [{"name": "ResetButton",
                                                                     "components": [{"type": "Button"}]}]}]},
        {"name": "Success"}, {"name": "Fail"}]}]},
      {"name": "CanvasFront", "children": [{"name": "Size", "children": [{"name": "WaitScreen"}]}]}]}]}]})";

class GameUITest : public ::testing::Test {
 protected:
  // The component types are registered before the scene is loaded, because its text names "GameUI"
  // and "Button".
  void SetUp() override {
    RegisterUiComponents();
    RegisterGameUiComponents();
    world_ = test::MakeWorld();
    SceneLoader::LoadText(*world_, kPanels, "panels.json", ".");
    ui_ = &world_->Child("GameUI").Require<GameUI>();
  }
  // Reads the object's own flag, not that of its parents, so a panel can count as active here
  // while the whole "UI" object is hidden.
  bool Active(const char* path) { return world_->Child(std::string("GameUI/UI/") + path).activeSelf(); }

  std::unique_ptr<World> world_;
  // Declared after world_, so it is destroyed first and does not outlive the world that owns the
  // component.
  Ref<GameUI> ui_;
};

// Each of the five names is shown in turn without a reset in between, so every step but the first
// must also hide the panel shown before it.
TEST_F(GameUITest, ShowsExactlyOneModePanel) {
  ui_->Init();
  const char* panels[] = {"Home", "Idle", "Play", "Success", "Fail"};
  for (const char* shown : panels) {
    Ref<GameObject> result = ui_->VisibleChildByName(shown);
    // An ASSERT, as the next line dereferences the result.
    ASSERT_TRUE(result) << shown;
    EXPECT_EQ(result->name(), shown);
    // p == shown compares pointers, not text. That works because both come from the same array;
    // names from two separate arrays would have to be compared as strings.
    for (const char* p : panels) EXPECT_EQ(Active((std::string("Canvas/Size/") + p).c_str()), p == shown) << p;
  }
  // An unknown name is not ignored: it returns null and also hides "Fail", the panel left over
  // from the loop, so that no panel remains active.
  EXPECT_EQ(ui_->VisibleChildByName("Nope"), nullptr);
  for (const char* p : panels) EXPECT_FALSE(Active((std::string("Canvas/Size/") + p).c_str())) << p;
}

TEST_F(GameUITest, ShowsAndHidesTheWholeUIAndTheWaitScreen) {
  ui_->Init();
  ui_->SetVisibleUI(false);
  EXPECT_FALSE(world_->Child("GameUI/UI").activeSelf());
  ui_->SetVisibleUI(true);
  EXPECT_TRUE(world_->Child("GameUI/UI").activeSelf());
  ui_->SetVisibleWaitScreen(false);
  EXPECT_FALSE(Active("CanvasFront/Size/WaitScreen"));
  ui_->SetVisibleWaitScreen(true);
  EXPECT_TRUE(Active("CanvasFront/Size/WaitScreen"));
}

// If Init simply added its listener at every call, the count would be 2 after the second one, and
// one press would reset twice.
TEST_F(GameUITest, ResetButtonIsBoundOnceToTheReset) {
  ui_->Init();
  ui_->Init();
  Button& reset = world_->Child("GameUI/UI/Canvas/Size/Play/Left/ResetButton").Require<Button>();
  EXPECT_EQ(reset.onClick().listenerCount(), 1);
}

// Stands outside the fixture because it needs a tree that ends at "UI". GameUI is the only
// component in it, so the engine's own UI types need not be registered.
TEST(GameUIInit, MissingSizeStopsInitWithAnError) {
  RegisterGameUiComponents();
  auto world = test::MakeWorld();
  SceneLoader::LoadText(*world, R"({"objects": [{"name": "GameUI", "components": [{"type": "GameUI"}],
                                    "children": [{"name": "UI"}]}]})",
                        "bare.json", ".");
  EXPECT_THROW(world->Child("GameUI").Require<GameUI>().Init(), EngineError);
}

}  // namespace
}  // namespace vellura
