// The controls the state dump lists: only those a press would reach now.
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/SceneLoader.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiComponents.h"
#include "game/common/PlayerControl.h"
#include "game/common/RegisterCommon.h"
#include "tests/support/TestWorld.h"

namespace vellura {
namespace {

// Two controls on a 1080x1920 canvas: "retry" (a text label) at the top right,
// "undo" (an icon with an accessible name) at the bottom left, and a panel that
// starts hidden and covers the whole screen.
constexpr const char* kControls = R"({"objects": [
  {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
    {"name": "Retry", "components": [
       {"type": "RectTransform", "anchorMin_": [1, 1], "anchorMax_": [1, 1], "pivot_": [1, 1],
        "anchoredPosition_": [-20, -20], "sizeDelta_": [200, 100]},
       {"type": "Image"}, {"type": "Button"}, {"type": "PlayerControl", "name_": "retry"}],
     "children": [{"name": "Label", "components": [{"type": "Text", "text_": "RETRY", "raycastTarget_": false}]}]},
    {"name": "Undo", "components": [
       {"type": "RectTransform", "anchorMin_": [0, 0], "anchorMax_": [0, 0], "pivot_": [0, 0],
        "anchoredPosition_": [10, 30], "sizeDelta_": [150, 150]},
       {"type": "Image"}, {"type": "Button"}, {"type": "PlayerControl", "name_": "undo", "label_": "Undo"}]},
    {"name": "Panel", "active": false, "components": [
       {"type": "RectTransform", "anchorMin_": [0, 0], "anchorMax_": [1, 1], "sizeDelta_": [0, 0]},
       {"type": "Image"}]}]}]})";

// Builds a fresh world with both controls for each test. SetUp can also be called again inside a
// test: assigning world drops the old one with every change made to it.
class PlayerControlTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterUiComponents();
    RegisterCommonComponents();
    world = test::MakeWorld();
    world->screen().SetSize(1080, 1920);
    SceneLoader::LoadText(*world, kControls, "controls.json", ".");
    world->Frame(0.02);
  }
  // Reduces the list to its names and keeps its order, so a comparison also fails when the
  // controls come in another sequence.
  nlohmann::json Names() {
    nlohmann::json names = nlohmann::json::array();
    for (const nlohmann::json& c : PlayerControl::OnScreen(*world)) names.push_back(c["name"]);
    return names;
  }
  std::unique_ptr<World> world;
};

TEST_F(PlayerControlTest, ListsNameLabelAndRectInInputPixels) {
  // "retry" has no label_, so its label comes from the Text below it, while "undo" gives its own.
  // The rect is left, bottom, width, height with the origin at the bottom left: the top right
  // corner of "retry" is at 1080 - 20 = 1060 and 1920 - 20 = 1900, and taking off its size of 200
  // by 100 gives 860 and 1800.
  const nlohmann::json expected = {{{"name", "retry"}, {"label", "RETRY"}, {"rect", {860.0, 1800.0, 200.0, 100.0}}},
                                   {{"name", "undo"}, {"label", "Undo"}, {"rect", {10.0, 30.0, 150.0, 150.0}}}};
  EXPECT_EQ(PlayerControl::OnScreen(*world), expected);
}

TEST_F(PlayerControlTest, LeavesOutControlsAPressWouldNotReach) {
  // Each case changes "retry" alone, so "undo" must stay listed. That tells a control left out for
  // its own state from a list that came out empty.
  const struct {
    const char* what;
    std::function<void(World&)> change;
  } cases[] = {
      {"hidden", [](World& w) { w.Child("Canvas/Retry").SetActive(false); }},
      {"not interactable", [](World& w) { w.Child("Canvas/Retry").Require<Button>().SetInteractable(false); }},
      {"marker disabled", [](World& w) { w.Child("Canvas/Retry").Require<PlayerControl>().SetEnabled(false); }},
  };
  for (const auto& c : cases) {
    // Starts each case from an untouched scene. Without it "retry" would still be hidden from the
    // first case, and the later ones would pass whatever their change did.
    SetUp();
    c.change(*world);
    EXPECT_EQ(Names(), nlohmann::json({"undo"})) << c.what;
  }
  SetUp();
  // The panel is the last child of the canvas, so it lies over both controls, and its anchors from
  // 0 to 1 stretch it over the whole screen. Neither control changes itself. No frame runs before
  // the list is read.
  world->Child("Canvas/Panel").SetActive(true);
  EXPECT_EQ(Names(), nlohmann::json::array()) << "a panel drawn over both takes the presses";
}

}  // namespace
}  // namespace vellura
