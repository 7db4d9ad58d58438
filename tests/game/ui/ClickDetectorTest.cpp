// The invisible click area: hit like any graphic, never drawn.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/SceneLoader.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiComponents.h"
#include "engine/ui/UiDrawItem.h"
#include "game/ui/ClickDetector.h"
#include "game/ui/RegisterUi.h"
#include "tests/support/TestWorld.h"

namespace vellura {
namespace {

// A 1080 x 1920 canvas in pixels. "Back" is a visible button under the invisible
// button "Invisible"; "Under" is a visible button covered by the invisible "Shield".
// The detectors are given an opaque colour: it must not make them draw.
constexpr const char* kScene = R"({"objects": [
  {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
    {"name": "Back", "components": [
      {"type": "RectTransform", "anchorMin_": [0, 0], "anchorMax_": [0, 0], "pivot_": [0, 0], "sizeDelta_": [400, 400]},
      {"type": "Image", "color_": [1, 1, 1, 1]}, {"type": "Button"}]},
    {"name": "Invisible", "components": [
      {"type": "RectTransform", "anchorMin_": [0, 0], "anchorMax_": [0, 0], "pivot_": [0, 0], "sizeDelta_": [200, 200]},
      {"type": "ClickDetector", "color_": [1, 0, 0, 1]}, {"type": "Button"}]},
    {"name": "Under", "components": [
      {"type": "RectTransform", "anchorMin_": [0, 0], "anchorMax_": [0, 0], "pivot_": [0, 0],
       "anchoredPosition_": [600, 0], "sizeDelta_": [200, 200]},
      {"type": "Image", "color_": [0, 0, 1, 1]}, {"type": "Button"}]},
    {"name": "Shield", "components": [
      {"type": "RectTransform", "anchorMin_": [0, 0], "anchorMax_": [0, 0], "pivot_": [0, 0],
       "anchoredPosition_": [600, 0], "sizeDelta_": [200, 200]},
      {"type": "ClickDetector", "color_": [0, 1, 0, 1]}]}]}]})";

// Each button of the scene that has one writes its own name into clicked_ when clicked, so a test
// compares the whole list and sees order, repeats and unwanted clicks at once.
class ClickDetectorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterUiComponents();
    RegisterGameUiComponents();
    world_ = test::MakeWorld();
    // The screen is as large as the canvas described above, so the pointer positions in the tests
    // can be read directly against the rectangles of the scene.
    world_->screen().SetSize(1080, 1920);
    SceneLoader::LoadText(*world_, kScene, "clicks.json", ".");
    // "Shield" is left out of the list because it carries no Button to listen to.
    for (const char* name : {"Back", "Invisible", "Under"})
      world_->Child(std::string("Canvas/") + name).Require<Button>().onClick().AddListener([this, name] {
        // The name is captured by value. It points to a string literal, so it stays valid when the
        // loop is over and the click comes later.
        clicked_.push_back(name);
      });
  }
  // Press and release go into two frames at the same point, since a click needs both on the same
  // element.
  void Tap(float x, float y) {
    world_->Frame(1.0 / 60.0, {{PointerEvent::Type::kDown, x, y}});
    world_->Frame(1.0 / 60.0, {{PointerEvent::Type::kUp, x, y}});
  }

  std::unique_ptr<World> world_;
  std::vector<std::string> clicked_;
};

// The point (100, 100) lies both in the 400 wide "Back" and in the 200 wide "Invisible". Both are
// hit, the later sibling first, while the draw list holds only "Back" and "Under", in scene order.
TEST_F(ClickDetectorTest, DrawsNothingButTakesHits) {
  test::RunFrames(*world_, 1);
  const std::vector<UiDrawItem> items = CollectUiDrawItems(*world_);
  // An ASSERT, because the next lines index the list and would read past its end if it were
  // shorter.
  ASSERT_EQ(items.size(), 2u) << "only the two images draw";
  EXPECT_EQ(items[0].color, (Color{1, 1, 1, 1}));
  EXPECT_EQ(items[1].color, (Color{0, 0, 1, 1}));

  const std::vector<UiRaycastHit> hits = world_->Get<EventSystem>().RaycastAll({100, 100});
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_EQ(hits[0].gameObject->name(), "Invisible");
  EXPECT_NE(dynamic_cast<ClickDetector*>(hits[0].graphic.get()), nullptr);
}

// The first tap lies in both rectangles, and only the upper button may hear it. The second, at
// (300, 300), is outside the 200 square but still inside the 400 one.
TEST_F(ClickDetectorTest, ATapOnTheInvisibleAreaClicksItsButtonOnly) {
  Tap(100, 100);
  Tap(300, 300);  // beside the area: the visible button below
  EXPECT_EQ(clicked_, (std::vector<std::string>{"Invisible", "Back"}));
}

// "Under" and "Shield" share the rectangle from x 600 to 800 and y 0 to 200, so (700, 100) meets
// both. The tap ends at "Shield" although nothing there handles it.
TEST_F(ClickDetectorTest, AnAreaWithoutAButtonKeepsTouchesFromWhatLiesBelow) {
  Tap(700, 100);
  EXPECT_TRUE(clicked_.empty());
  world_->Child("Canvas/Shield").Require<ClickDetector>().SetRaycastTarget(false);
  Tap(700, 100);
  // Exactly one entry also shows that the first tap was not kept and delivered late.
  EXPECT_EQ(clicked_, std::vector<std::string>{"Under"}) << "a detector that takes no hits lets the tap through";
}

}  // namespace
}  // namespace vellura
