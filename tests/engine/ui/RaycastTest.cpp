/*
 * Checks which elements a pointer position hits and in what order. The fixture builds two
 * overlapping canvases, and the tests compare the names from HitNames, which asks the world's
 * EventSystem, with lists written topmost first. The expected order is the reverse of drawing: the
 * higher canvas first, then later siblings before earlier ones and children before their parent.
 */
#include <gtest/gtest.h>

#include "engine/ui/EventSystem.h"
#include "tests/engine/ui/UiTestScene.h"

namespace vellura::test {
namespace {

using Names = std::vector<std::string>;

// Two canvases: "Back" (sort order 0) holds a stack of nested and sibling
// elements and some that take no hits; "Front" (sort order 1) comes earlier in
// the tree but draws on top.
class RaycastTest : public ::testing::Test {
 protected:
  void SetUp() override {
    world = MakeUiWorld();
    GameObject& front = AddCanvas(*world, "Front", 1);
    AddBox<Image>(front, "Badge", {0, 0, 50, 50});
    GameObject& back = AddCanvas(*world, "Back", 0);
    AddBox<Image>(back, "Background", {0, 0, 1080, 1920});
    Image& panel = AddBox<Image>(back, "Panel", {0, 0, 500, 500});
    // Icon, Pass, Hidden and Off share one box, so a point inside it tells them apart by their
    // state alone: of the four, Icon is the one that may be hit at first.
    AddBox<Image>(panel.gameObject(), "Icon", {0, 0, 100, 100});
    AddBox<Image>(panel.gameObject(), "Pass", {0, 0, 100, 100}).SetRaycastTarget(false);
    AddBox<Image>(panel.gameObject(), "Hidden", {0, 0, 100, 100}).gameObject().SetActive(false);
    AddBox<Image>(panel.gameObject(), "Off", {0, 0, 100, 100}).SetEnabled(false);
    AddBox<HitArea>(back, "Blocker", {0, 0, 200, 200});
  }
  std::unique_ptr<World> world;
};

TEST_F(RaycastTest, ReturnsEveryElementUnderThePointerTopmostFirst) {
  struct Case {
    Vector2 point;
    Names expected;
  };
  const Case cases[] = {
      {{10, 10}, {"Badge", "Blocker", "Icon", "Panel", "Background"}},
      {{50, 50}, {"Badge", "Blocker", "Icon", "Panel", "Background"}},  // edges count as inside
      {{150, 150}, {"Blocker", "Panel", "Background"}},
      {{400, 400}, {"Panel", "Background"}},
      {{1000, 1900}, {"Background"}},
      {{-1, 10}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.point.x << ", " << c.point.y);
    EXPECT_EQ(HitNames(*world, c.point.x, c.point.y), c.expected);
  }
}

TEST_F(RaycastTest, HitsFollowChangesToTheTreeAndTheCanvases) {
  world->Child("Back/Panel/Hidden").SetActive(true);
  // Panel and Back share their lower-left corner, so Icon still covers (10, 10) after the move and
  // only its rank changes.
  world->Child("Back/Panel/Icon").SetParent(&world->Child("Back"), false);  // now after the blocker
  world->Child("Front").Require<Canvas>().SetSortOrder(-1);
  EXPECT_EQ(HitNames(*world, 10, 10), (Names{"Icon", "Blocker", "Hidden", "Panel", "Background", "Badge"}));

  world->Child("Back").Require<Canvas>().SetEnabled(false);
  EXPECT_EQ(HitNames(*world, 10, 10), Names{"Badge"});
}

// With both orders at 0 the tree decides: Back comes after Front, so it draws later and its hits
// precede Badge.
TEST_F(RaycastTest, CanvasesOfEqualSortOrderKeepTheTreeOrder) {
  world->Child("Front").Require<Canvas>().SetSortOrder(0);
  EXPECT_EQ(HitNames(*world, 10, 10), (Names{"Blocker", "Icon", "Panel", "Background", "Badge"}));
}

// Inner is Back's last child, so InnerIcon beats Blocker. Badge still comes first, because Front's
// 1 is compared with Back's 0 and not with Inner's 100.
TEST_F(RaycastTest, ACanvasInsideACanvasIsPartOfItsTree) {
  GameObject& inner = world->CreateObject("Inner", &world->Child("Back"));
  inner.AddComponent<Canvas>().SetSortOrder(100);  // not a root: its order is not used
  PlaceAt(inner, {0, 0, 20, 20});
  AddBox<Image>(inner, "InnerIcon", {0, 0, 20, 20});
  EXPECT_EQ(HitNames(*world, 10, 10), (Names{"Badge", "InnerIcon", "Blocker", "Icon", "Panel", "Background"}));
}

TEST(RaycastWithoutUiTest, AWorldWithoutCanvasesHasNoEventSystemAndHitsNothing) {
  auto world = MakeUiWorld();
  EXPECT_EQ(world->TryGet<EventSystem>(), nullptr);
  // Adding a canvas is what brings the EventSystem into the world; with no graphic on that canvas,
  // the raycast finds nothing.
  AddCanvas(*world, "Canvas");
  ASSERT_NE(world->TryGet<EventSystem>(), nullptr);
  EXPECT_TRUE(world->Get<EventSystem>().RaycastAll({10, 10}).empty());
}

}  // namespace
}  // namespace vellura::test
