/*
 * Loads small scenes from JSON text through the fixture's Load and checks what reaches the
 * colliders. One scene serves two tests: the fields must read back as written and already drive
 * the first physics step, and an instantiated copy must keep them. The last test feeds a field
 * name the collider does not know and expects a SceneError.
 */
#include <gtest/gtest.h>

#include "engine/core/Error.h"
#include "engine/core/SceneLoader.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace vellura::test {
namespace {

class SceneFieldsTest : public PhysicsTest {
 protected:
  void Load(const std::string& text) { SceneLoader::LoadText(*world, text, "scene.json", "."); }
};

// Heli's sphere reaches down to -0.75, into the ground box, whose top is at -1 + 0.5 + 0.5 = 0, so
// only the layer pair keeps them apart. Person's box begins at x = 1 - 0.25 = 0.75, exactly where
// the sphere ends. Person and Ground are both solid.
const char* const kScene = R"({
  "settings": {"layer_collisions": [[8, 9]]},
  "objects": [
    {"name": "Ground", "layer": 8, "position": [0, -1, 0],
     "components": [{"type": "BoxCollider", "center_": [0, 0.5, 0], "size_": [20, 1, 20]}]},
    {"name": "Heli", "layer": 9,
     "components": [{"type": "SphereCollider", "radius_": 0.75, "isTrigger_": true}, {"type": "TouchLog"}]},
    {"name": "Person", "position": [1, 0, 0],
     "components": [{"type": "BoxCollider", "isTrigger_": false, "size_": [0.5, 2, 0.5]}, {"type": "TouchLog"}]}
  ]
})";

TEST_F(SceneFieldsTest, CollidersReadTheirFieldsAndTouchFromTheFirstStep) {
  Load(kScene);
  const BoxCollider& ground = world->Child("Ground").Require<BoxCollider>();
  EXPECT_EQ(ground.center(), (Vector3{0, 0.5f, 0}));
  EXPECT_EQ(ground.size(), (Vector3{20, 1, 20}));
  EXPECT_FALSE(ground.isTrigger());
  const SphereCollider& heli = world->Child("Heli").Require<SphereCollider>();
  EXPECT_FLOAT_EQ(heli.radius(), 0.75f);
  EXPECT_TRUE(heli.isTrigger());
  // The heli meets the person but not the ground (layers 9 and 8 are kept apart).
  EXPECT_EQ(StepJournal(), (Journal{"Heli<Person", "Person<Heli"}));
}

TEST_F(SceneFieldsTest, ACopyKeepsTheColliderFields) {
  Load(kScene);
  const GameObject& copy = world->Instantiate(world->Child("Heli"));
  EXPECT_FLOAT_EQ(copy.Require<SphereCollider>().radius(), 0.75f);
  EXPECT_TRUE(copy.Require<SphereCollider>().isTrigger());
  EXPECT_EQ(copy.layer(), 9);
}

TEST_F(SceneFieldsTest, AMisspelledFieldStopsTheLoadNamingIt) {
  try {
    // The field is spelled "radius_" with a trailing underscore; without it the loader must throw,
    // not ignore the key.
    Load(R"({"objects": [{"name": "Ball", "components": [{"type": "SphereCollider", "radius": 2}]}]})");
    FAIL() << "the scene loaded";
  } catch (const SceneError& e) {
    EXPECT_NE(std::string(e.what()).find("radius"), std::string::npos) << e.what();
    EXPECT_NE(std::string(e.what()).find("Ball"), std::string::npos) << e.what();
  }
}

}  // namespace
}  // namespace vellura::test
