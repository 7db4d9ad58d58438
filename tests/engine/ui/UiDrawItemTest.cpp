/*
 * Checks the list of draw items collected from a world's canvases: its order, its pixel values and
 * what is left out. The fixture builds two canvases, and the tests change the tree and call
 * CollectUiDrawItems again to see the effect. Items run back to front, the opposite of the raycast
 * order, so whatever is on top comes last.
 */
#include <gtest/gtest.h>

#include "engine/anim/AlphaTarget.h"
#include "engine/ui/UiDrawItem.h"
#include "tests/engine/ui/UiTestScene.h"

namespace vellura::test {
namespace {

// Reduces each item to its kind and content, so that one comparison covers both order and
// omissions; a kind other than text is labelled as an image.
std::vector<std::string> Labels(const std::vector<UiDrawItem>& items) {
  std::vector<std::string> out;
  for (const UiDrawItem& item : items)
    out.push_back(item.kind == UiDrawKind::kText ? "text:" + item.text : "image:" + item.sprite);
  return out;
}

// Screen 2160 x 3840 at match 0: two pixels per canvas unit.
class UiDrawItemTest : public ::testing::Test {
 protected:
  void SetUp() override {
    world = MakeUiWorld(2160, 3840);
    GameObject& top = AddScaledCanvas(*world, "Top", 0.0f);
    // Top is created first but has the higher order, so Cover must come last; plain tree order
    // would put it first.
    top.Require<Canvas>().SetSortOrder(5);
    AddBox<Image>(top, "Cover", {0, 0, 1080, 1920}).SetSprite("cover");
    GameObject& canvas = AddScaledCanvas(*world, "Canvas", 0.0f);
    Image& panel = AddBox<Image>(canvas, "Panel", {100, 200, 400, 300});
    panel.SetSprite("panel");
    Text& title = AddBox<Text>(panel.gameObject(), "Title", {0, 250, 400, 50});
    title.SetText("Stage 1");
    title.SetFontSize(40);
    title.SetAlignment(TextAnchor::kMiddleCenter);
    title.SetColor({0.1f, 0.2f, 0.3f, 1.0f});
    // Touch shows that a HitArea yields no draw item: five elements are built here, and four items
    // are expected.
    AddBox<HitArea>(panel.gameObject(), "Touch", {0, 0, 400, 300});
    AddBox<Image>(canvas, "Frame", {0, 0, 10, 10}).SetSprite("frame");
  }
  std::unique_ptr<World> world;
};

TEST_F(UiDrawItemTest, ItemsComeBackToFrontWithPixelRectsAndFontSizes) {
  const std::vector<UiDrawItem> items = CollectUiDrawItems(*world);
  EXPECT_EQ(Labels(items), (std::vector<std::string>{"image:panel", "text:Stage 1", "image:frame", "image:cover"}));
  ASSERT_EQ(items.size(), 4u);
  EXPECT_EQ(items[0].rect, (Rect{200, 400, 800, 600}));
  const UiDrawItem& title = items[1];
  // Title sits at (100 + 0, 200 + 250) = (100, 450) in canvas units, doubled to (200, 900). The
  // font size is scaled as well, from 40 to 80.
  EXPECT_EQ(title.rect, (Rect{200, 900, 800, 100}));
  EXPECT_FLOAT_EQ(title.fontSize, 80.0f);
  EXPECT_EQ(title.alignment, TextAnchor::kMiddleCenter);
  EXPECT_EQ(title.color, (Color{0.1f, 0.2f, 0.3f, 1.0f}));
  EXPECT_EQ(items[3].rect, (Rect{0, 0, 2160, 3840}));
}

TEST_F(UiDrawItemTest, AlphaIsSetThroughTheAnimationInterfaceAndTransparentGraphicsDrawNothing) {
  // Animations look for the first AlphaTarget component of an object.
  GameObject& panel = world->Child("Canvas/Panel");
  AlphaTarget* target = nullptr;
  // The cast is assigned inside the condition so that target keeps the first match; if none
  // matches, it is null after the last cast and the assertion below ends the test.
  for (const auto& c : panel.components())
    if ((target = dynamic_cast<AlphaTarget*>(c)) != nullptr) break;
  ASSERT_NE(target, nullptr);
  target->SetAlpha(0.25f);
  std::vector<UiDrawItem> items = CollectUiDrawItems(*world);
  ASSERT_FALSE(items.empty());
  EXPECT_FLOAT_EQ(items[0].color.a, 0.25f);

  target->SetAlpha(0.0f);
  world->Child("Canvas/Panel/Title").Require<Text>().SetText("");
  EXPECT_EQ(Labels(CollectUiDrawItems(*world)), (std::vector<std::string>{"image:frame", "image:cover"}));
}

TEST_F(UiDrawItemTest, HiddenObjectsDisabledGraphicsAndDisabledCanvasesDrawNothing) {
  // Hiding Panel takes its child Title with it, whereas disabling Frame's Image removes just that
  // graphic.
  world->Child("Canvas/Panel").SetActive(false);
  world->Child("Canvas/Frame").Require<Image>().SetEnabled(false);
  EXPECT_EQ(Labels(CollectUiDrawItems(*world)), std::vector<std::string>{"image:cover"});
  world->Child("Top").Require<Canvas>().SetEnabled(false);
  EXPECT_TRUE(CollectUiDrawItems(*world).empty());
}

TEST_F(UiDrawItemTest, ATextSetWhileItsObjectIsInactiveIsShownWhenItAppears) {
  GameObject& popup = world->CreateObject("Popup", &world->Child("Canvas"));
  popup.SetActive(false);
  Text& label = AddBox<Text>(popup, "Label", {0, 0, 100, 100});  // never awoken yet
  label.SetText("表示中");
  label.SetFontSize(20);
  popup.SetActive(true);
  const std::vector<UiDrawItem> items = CollectUiDrawItems(*world);
  // Popup is Canvas's last child, so Label follows panel, title and frame at index 3, ahead of
  // Cover on the higher canvas.
  ASSERT_EQ(items.size(), 5u);
  EXPECT_EQ(items[3].text, "表示中");
  EXPECT_FLOAT_EQ(items[3].fontSize, 40.0f);
}

}  // namespace
}  // namespace vellura::test
