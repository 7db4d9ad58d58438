// Global objects: registered by object name, first one wins, per world.
#include <gtest/gtest.h>

#include "engine/core/SceneLoader.h"
#include "engine/core/World.h"
#include "game/common/GlobalObject.h"
#include "game/common/RegisterCommon.h"
#include "tests/support/TestWorld.h"

namespace vellura {
namespace {

// Loads small JSON scenes and checks which object a world hands out for a global name. One test
// puts two objects with the same name in one scene and looks at what becomes of the later one. The
// other loads that scene into two worlds that live side by side, so an entry leaking from one to
// the other would show.
constexpr const char* kTwoCores = R"({"objects": [
  {"name": "SystemCore", "components": [{"type": "GlobalObject"}], "children": [{"name": "MapData"}]},
  {"name": "Other", "components": [{"type": "GlobalObject"}]},
  {"name": "SystemCore", "components": [{"type": "GlobalObject"}], "children": [{"name": "Second"}]}]})";

TEST(GlobalObject, FirstOfANameIsRegisteredAndALaterOneDestroyed) {
  RegisterCommonComponents();
  auto world = test::MakeWorld();
  SceneLoader::LoadText(*world, kTwoCores, "cores.json", ".");
  Ref<GlobalObject> core = GlobalObject::GetInstance(*world, "SystemCore");
  ASSERT_TRUE(core);
  EXPECT_TRUE(core->gameObject().Find("MapData")) << "the first one stays";
  EXPECT_TRUE(core->gameObject().persistent());
  // Roots keep the order of the JSON array, so index 2 is the second "SystemCore". No frame has
  // run since the load, and the destroyed object is still in the list to be asked.
  EXPECT_TRUE(world->roots()[2]->destroyed());
  EXPECT_EQ(world->log().lines().size(), 0u) << "a duplicate is not an error";
  EXPECT_TRUE(GlobalObject::GetInstance(*world, "Other"));
  EXPECT_FALSE(GlobalObject::GetInstance(*world, "systemcore")) << "names are case-sensitive";
  // "MapData" exists in the scene but has no GlobalObject component, so a name alone does not
  // register an object.
  EXPECT_FALSE(GlobalObject::GetInstance(*world, "MapData"));
}

TEST(GlobalObject, EachWorldStartsWithAnEmptyRegistry) {
  RegisterCommonComponents();
  auto first = test::MakeWorld();
  SceneLoader::LoadText(*first, kTwoCores, "cores.json", ".");
  auto second = test::MakeWorld();
  // The first world is still alive and holds a "SystemCore", which a registry shared by all worlds
  // would return here.
  EXPECT_FALSE(GlobalObject::GetInstance(*second, "SystemCore"));
  SceneLoader::LoadText(*second, kTwoCores, "cores.json", ".");
  EXPECT_TRUE(GlobalObject::GetInstance(*second, "SystemCore")->gameObject().Find("MapData"));
}

}  // namespace
}  // namespace vellura
