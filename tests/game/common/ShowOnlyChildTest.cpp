// Showing one child of a group: the others hidden (but a kept one), the shown
// one returned, and nothing shown for an empty or unknown path.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/World.h"
#include "game/common/ShowOnlyChild.h"
#include "tests/support/TestWorld.h"

namespace vellura::test {
namespace {

TEST(ShowOnlyChildTest, ShowsOneChildAndHidesTheRestButTheKeptOne) {
  struct Case {
    const char* path;
    const char* keep;
    const char* shown;  // the active children afterwards, in order
    bool found;
  };
  const Case cases[] = {
      {"Home", "", "Home", true},    {"Play", "Canvas", "Play Canvas", true},
      {"Play/Center", "", "", true},  // a grandchild is shown, its parent stays hidden
      {"", "", "", false},           {"Nowhere", "Canvas", "Canvas", false},
  };
  for (const Case& c : cases) {
    std::unique_ptr<World> world = MakeWorld();
    GameObject& group = world->CreateObject("Size");
    for (const char* name : {"Home", "Play", "Canvas"}) world->CreateObject(name, &group);
    GameObject& center = world->CreateObject("Center", &group.Child("Play"));
    center.SetActive(false);

    Ref<GameObject> shown = ShowOnlyChild(group, c.path, c.keep);
    EXPECT_EQ(static_cast<bool>(shown), c.found) << c.path;
    if (c.found) {
      EXPECT_TRUE(shown->activeSelf()) << c.path;
    }
    std::string active;
    for (int i = 0; i < group.childCount(); ++i)
      if (group.GetChild(i).activeSelf()) active += (active.empty() ? "" : " ") + group.GetChild(i).name();
    EXPECT_EQ(active, c.shown) << c.path << " keeping '" << c.keep << "'";
  }
}

}  // namespace
}  // namespace vellura::test
