/*
 * Checks how anchors, pivot, position and size delta become rectangles, first for one
 * RectTransform in a given parent rectangle, then for nested objects under a scaled canvas. The
 * table test calls LayoutIn directly, while the nested tests go through UiLayout::ScreenRect,
 * which gives pixels. The origin is at the lower left and y grows upwards.
 */
#include <gtest/gtest.h>

#include "engine/ui/UiLayout.h"
#include "tests/engine/ui/UiTestScene.h"

namespace vellura::test {
namespace {

// Allows a difference of 0.001, since products of anchors and scales in floating point need not
// land on exact values.
void ExpectRect(const Rect& actual, const Rect& expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f);
  EXPECT_NEAR(actual.y, expected.y, 1e-3f);
  EXPECT_NEAR(actual.width, expected.width, 1e-3f);
  EXPECT_NEAR(actual.height, expected.height, 1e-3f);
}

struct LayoutCase {
  const char* name;
  Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
  Rect expected;  // inside a parent at (100, 200) of size 1000 x 2000
};

// The size is the anchor span plus the delta. The pivot point lies at the pivot's fraction of the
// anchor span, moved by the anchored position, and the rect is laid around it by the same fraction
// of its own size. In the last row the corner (1100, 2200) moves to (1080, 2180), and taking off
// 300 x 80 gives (780, 2100).
TEST(RectLayoutTest, AnchorsPivotPositionAndSizeDeltaPlaceTheRectInItsParent) {
  const Rect parent{100, 200, 1000, 2000};
  // clang-format off
  const LayoutCase cases[] = {
      // name                                             anchorMin     anchorMax   pivot         anchored    sizeDelta     expected
      {"stretched, inset 50 / 100 on each side",          {0, 0},       {1, 1},     {0.5f, 0.5f}, {0, 0},     {-100, -200}, {150, 300, 900, 1800}},
      {"stretched, moved",                                {0, 0},       {1, 1},     {0.5f, 0.5f}, {10, -20},  {0, 0},       {110, 180, 1000, 2000}},
      {"stretched, the pivot leaves a zero delta alone",  {0, 0},       {1, 1},     {0, 1},       {0, 0},     {0, 0},       {100, 200, 1000, 2000}},
      {"stretched, the delta grows away from the pivot",  {0, 0},       {1, 1},     {0, 0},       {0, 0},     {50, 60},     {100, 200, 1050, 2060}},
      {"top band of fixed height",                        {0, 1},       {1, 1},     {0.5f, 1},    {0, 0},     {0, 150},     {100, 2050, 1000, 150}},
      {"right column, middle half",                       {0.75f, 0.25f}, {1, 0.75f}, {0.5f, 0.5f}, {0, 0},   {0, 0},       {850, 700, 250, 1000}},
      {"fixed size at the centre",                        {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0},   {200, 100},   {500, 1150, 200, 100}},
      {"fixed size, pivot lower left, moved",             {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0},     {-10, 30},  {200, 100},   {590, 1230, 200, 100}},
      {"fixed size hung from the upper right corner",     {1, 1},       {1, 1},     {1, 1},       {-20, -20}, {300, 80},    {780, 2100, 300, 80}},
  };
  // clang-format on
  auto world = MakeUiWorld();
  // One element serves the whole table, which works because each row sets all five values; a value
  // left out would carry over from the row before.
  RectTransform& layout = world->CreateObject("Element").AddComponent<RectTransform>();
  for (const LayoutCase& c : cases) {
    SCOPED_TRACE(c.name);
    layout.SetAnchorMin(c.anchorMin);
    layout.SetAnchorMax(c.anchorMax);
    layout.SetPivot(c.pivot);
    layout.SetAnchoredPosition(c.anchoredPosition);
    layout.SetSizeDelta(c.sizeDelta);
    ExpectRect(layout.LayoutIn(parent), c.expected);
  }
}

// Screen 2160 x 3840 with match 0: two pixels per canvas unit, a 1080 x 1920 canvas.
class NestedLayoutTest : public ::testing::Test {
 protected:
  void SetUp() override {
    world = MakeUiWorld(2160, 3840);
    canvas = &AddScaledCanvas(*world, "Canvas", 0.0f);
    GameObject& panel = world->CreateObject("Panel", canvas);
    RectTransform& p = panel.AddComponent<RectTransform>();
    p.SetAnchorMin({0, 0});
    p.SetAnchorMax({1, 1});
    p.SetSizeDelta({-80, -120});  // 40 and 60 units of margin
    // Footer lies along Panel's bottom edge: 1000 - 20 = 980 units wide and 200 high, growing
    // upwards because its pivot is at the bottom.
    GameObject& footer = world->CreateObject("Footer", &panel);
    RectTransform& f = footer.AddComponent<RectTransform>();
    f.SetAnchorMin({0, 0});
    f.SetAnchorMax({1, 0});
    f.SetPivot({0.5f, 0});
    f.SetSizeDelta({-20, 200});
  }
  // A missing rect is reported with its path and replaced by an empty one, so the test goes on
  // without reading an empty optional.
  Rect ScreenRectOf(const std::string& path) {
    const auto r = UiLayout::ScreenRect(world->Child(path));
    EXPECT_TRUE(r.has_value()) << path;
    return r.value_or(Rect{});
  }
  std::unique_ptr<World> world;
  GameObject* canvas = nullptr;
};

TEST_F(NestedLayoutTest, AChildIsLaidOutInItsParentsRectAndScaledToPixels) {
  ExpectRect(ScreenRectOf("Canvas"), {0, 0, 2160, 3840});
  ExpectRect(ScreenRectOf("Canvas/Panel"), {80, 120, 2000, 3600});
  ExpectRect(ScreenRectOf("Canvas/Panel/Footer"), {100, 120, 1960, 400});

  // Match 0 takes the scale from the width alone: 1080 pixels for 1080 units is a scale of 1. The
  // canvas is then 2340 units high and Panel 2340 - 120 = 2220.
  world->screen().SetSize(1080, 2340);  // the canvas follows the screen at once
  ExpectRect(ScreenRectOf("Canvas/Panel"), {40, 60, 1000, 2220});
  ExpectRect(ScreenRectOf("Canvas/Panel/Footer"), {50, 60, 980, 200});
}

// The local position is added to the laid-out pivot, (540, 60) + (5, 10), and the scale works
// about that point. The halved width starts at 545 - 245 = 300, while the doubled height grows
// upwards from 70, as the pivot is on the bottom edge. Icon takes on both factors, so 100 x 100
// becomes 50 x 200 units.
TEST_F(NestedLayoutTest, TheTransformMovesAndScalesTheRectAndItsChildrenAboutThePivot) {
  GameObject& footer = world->Child("Canvas/Panel/Footer");
  footer.transform().SetLocalPosition({5, 10, 0});
  footer.transform().SetLocalScale({0.5f, 2, 1});
  AddBox<Image>(footer, "Icon", {0, 0, 100, 100});
  // Footer in canvas units: (55, 70) size 980 x 200 before its scale; pivot at (545, 70).
  ExpectRect(ScreenRectOf("Canvas/Panel/Footer"), {2 * (545 - 245), 2 * 70, 2 * 490, 2 * 400});
  ExpectRect(ScreenRectOf("Canvas/Panel/Footer/Icon"), {2 * (545 - 245), 2 * 70, 2 * 50, 2 * 200});
}

// Group takes over Panel's rect unchanged, so Icon starts at (40 + 10, 60 + 10) units, which is
// (100, 140) in pixels.
TEST_F(NestedLayoutTest, AnObjectWithoutARectTransformFillsItsParent) {
  GameObject& group = world->CreateObject("Group", &world->Child("Canvas/Panel"));
  AddBox<Image>(group, "Icon", {10, 10, 100, 100});
  ExpectRect(ScreenRectOf("Canvas/Panel/Group"), {80, 120, 2000, 3600});
  ExpectRect(ScreenRectOf("Canvas/Panel/Group/Icon"), {100, 140, 200, 200});
}

// Layout does not look at the active flag, but it needs a canvas above the object to have a
// rectangle to start from.
TEST_F(NestedLayoutTest, InactiveObjectsHaveARectButObjectsOutsideACanvasDoNot) {
  world->Child("Canvas/Panel").SetActive(false);
  ExpectRect(ScreenRectOf("Canvas/Panel/Footer"), {100, 120, 1960, 400});
  EXPECT_FALSE(UiLayout::ScreenRect(world->CreateObject("Loose")).has_value());
}

}  // namespace
}  // namespace vellura::test
