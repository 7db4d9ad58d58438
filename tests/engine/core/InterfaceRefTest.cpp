// A handle to a component through an interface it implements: found among the
// object's components, null once the component is destroyed, an error that
// names the interface when it is used null or required and missing.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/InterfaceRef.h"
#include "engine/core/World.h"
#include "tests/engine/core/Probe.h"
#include "tests/support/TestWorld.h"

namespace vellura::test {
namespace {

class Greeter {
 public:
  virtual std::string Greet() const = 0;

 protected:
  ~Greeter() = default;
};

// The interface second in the base list, so the interface pointer is not the
// component's own address.
class Porter : public Component, public Greeter {
 public:
  static void Register() { ComponentRegistry::Instance().Add<Porter>("Porter"); }
  std::string Greet() const override { return "hello from " + gameObject().name(); }
};

class InterfaceRefTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Probe::Register();
    Porter::Register();
    world = MakeWorld();
  }
  std::unique_ptr<World> world;
};

TEST_F(InterfaceRefTest, FindsTheImplementingComponentAndCallsThroughTheInterface) {
  GameObject& door = world->CreateObject("Door");
  door.AddComponent<Probe>();
  Porter& porter = door.AddComponent<Porter>();

  InterfaceRef<Greeter> found = FindInterface<Greeter>(door);
  ASSERT_TRUE(found);
  EXPECT_EQ(found.get(), static_cast<Greeter*>(&porter));
  EXPECT_EQ(found->Greet(), "hello from Door");
  EXPECT_EQ(found.component().get(), &porter);
  InterfaceRef<Greeter> made = Ref<Porter>(&porter);
  EXPECT_EQ(made.get(), found.get());

  EXPECT_FALSE(FindInterface<Greeter>(world->CreateObject("Wall")));
}

TEST_F(InterfaceRefTest, ReadsNullAtOnceWhenTheComponentIsDestroyedAndThrowsWhenUsed) {
  GameObject& door = world->CreateObject("Door");
  InterfaceRef<Greeter> greeter = &door.AddComponent<Porter>();
  world->Destroy(door);
  EXPECT_FALSE(greeter);
  EXPECT_TRUE(greeter == nullptr);
  EXPECT_FALSE(FindInterface<Greeter>(door)) << "a destroyed component is not found";
  try {
    greeter->Greet();
    FAIL() << "no error";
  } catch (const NullReferenceError& e) {
    EXPECT_NE(std::string(e.what()).find("Greeter"), std::string::npos) << e.what();
  }
  EXPECT_THROW(*InterfaceRef<Greeter>(), NullReferenceError);
}

TEST_F(InterfaceRefTest, RequiringAMissingInterfaceNamesTheObjectAndTheInterface) {
  GameObject& wall = world->CreateObject("Wall");
  try {
    RequireInterface<Greeter>(wall);
    FAIL() << "no error";
  } catch (const EngineError& e) {
    const std::string text = e.what();
    EXPECT_NE(text.find("'Wall'"), std::string::npos) << text;
    EXPECT_NE(text.find("Greeter"), std::string::npos) << text;
  }
}

}  // namespace
}  // namespace vellura::test
