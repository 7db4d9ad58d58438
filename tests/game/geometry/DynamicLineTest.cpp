// The ribbon component on a scene object: what reaches the mesh holder.
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Error.h"
#include "engine/core/World.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/RenderComponents.h"
#include "game/geometry/DynamicLine.h"
#include "game/geometry/GeometryComponents.h"
#include "tests/support/TestWorld.h"

namespace vellura {
namespace {

const Vector3 kUp{0.0f, 1.0f, 0.0f};
const std::vector<Vector3> kTwoPoints{{0.0f, 0.0f, 0.0f}, {2.0f, 0.0f, 0.0f}};

class DynamicLineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterRenderComponents();
    RegisterGeometryComponents();
    world = test::MakeWorld();
    GameObject& object = world->CreateObject("Line");
    filter = &object.AddComponent<MeshFilter>();
    line = &object.AddComponent<DynamicLine>();
  }
  std::unique_ptr<World> world;
  // Borrowed pointers to the components on "Line"; they are usable only while world lives. SetUp
  // fills them afresh for each test.
  MeshFilter* filter = nullptr;
  DynamicLine* line = nullptr;
};

TEST_F(DynamicLineTest, InstallsTheBuiltMeshOnTheHolder) {
  // The call returns null even when it succeeds, so the built mesh has to be read from the
  // MeshFilter.
  EXPECT_EQ(line->CreateLine(kTwoPoints, kUp, 1.0f, {0.0f, 0.0f, 0.0f}, 0), nullptr);
  ASSERT_NE(filter->sharedMesh(), nullptr);
  const Mesh& mesh = *filter->sharedMesh();
  EXPECT_EQ(mesh.vertices, (std::vector<Vector3>{{0, 0, -0.5f}, {0, 0, 0.5f}, {2, 0, -0.5f}, {2, 0, 0.5f}}));
  EXPECT_EQ(mesh.uv, (std::vector<Vector2>{{0, 0}, {1, 0}, {0, 1}, {1, 1}}));
  // Both triangles wind so that their right-handed cross product points along kUp.
  EXPECT_EQ(mesh.triangles, (std::vector<int>{1, 2, 0, 1, 3, 2}));
}

TEST_F(DynamicLineTest, EachCallReplacesTheMeshWithANewOne) {
  line->CreateLine(kTwoPoints, kUp, 1.0f, {0.0f, 0.0f, 0.0f}, 0);
  // Held weakly so that the test itself does not keep the first mesh alive; a shared_ptr here
  // would make expired() false.
  const std::weak_ptr<Mesh> first = filter->sharedMesh();
  EXPECT_EQ(line->CreateLineRepeat({{0, 0, 0}, {1, 0, 0}, {3, 0, 0}}, kUp, 1.0f, {0.0f, 0.0f, 0.0f}, 0.5f), nullptr);
  EXPECT_TRUE(first.expired());  // the holder owned the old mesh alone
  ASSERT_NE(filter->sharedMesh(), nullptr);
  // Three points make two segments of four vertices each, and v grows by 0.5 per segment: 2 x 0.5
  // = 1 at the end.
  EXPECT_EQ(filter->sharedMesh()->vertices.size(), 8u);
  EXPECT_FLOAT_EQ(filter->sharedMesh()->uv.back().y, 1.0f);
}

TEST_F(DynamicLineTest, BadPolylineKeepsTheShownMesh) {
  line->CreateLine(kTwoPoints, kUp, 1.0f, {0.0f, 0.0f, 0.0f}, 0);
  // Keeping a reference means a replacement mesh could not reuse the address, so equal pointers
  // below prove that the mesh was not swapped.
  const std::shared_ptr<Mesh> shown = filter->sharedMesh();
  EXPECT_THROW(line->CreateLine({{1, 0, 0}}, kUp, 1.0f, {0.0f, 0.0f, 0.0f}, 0), std::out_of_range);
  EXPECT_THROW(line->CreateLine(kTwoPoints, kUp, 1.0f, {0.0f, 0.0f, 0.0f}, -1), std::invalid_argument);
  EXPECT_EQ(filter->sharedMesh(), shown);
}

TEST_F(DynamicLineTest, WithoutAMeshHolderIsANullReference) {
  // This object gets no MeshFilter, and the valid points leave the absent holder as the only
  // reason to throw.
  DynamicLine& bare = world->CreateObject("Bare").AddComponent<DynamicLine>();
  EXPECT_THROW(bare.CreateLine(kTwoPoints, kUp, 1.0f, {0.0f, 0.0f, 0.0f}, 0), NullReferenceError);
}

TEST_F(DynamicLineTest, IsKnownToSceneFilesByName) {
  const ComponentType* type = ComponentRegistry::Instance().Find("DynamicLine");
  ASSERT_NE(type, nullptr);
  // Comparing the C++ type as well catches a name registered for a different class.
  EXPECT_EQ(type->cpp_type, std::type_index(typeid(DynamicLine)));
}

}  // namespace
}  // namespace vellura
