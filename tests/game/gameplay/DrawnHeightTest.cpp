// The compressed drawing height: a child drawn lower than its parent flies, by a
// fraction of the parent's height, while the parent itself never moves.
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "game/gameplay/DrawnHeight.h"
#include "game/gameplay/RegisterGameplay.h"
#include "tests/support/TestWorld.h"

namespace vellura::test {
namespace {

constexpr float kTolerance = 1e-4f;

struct Rig {
  explicit Rig(const Vector3& parent_at, float yaw, const Vector3& own, float scale) {
    RegisterGameplayComponents();
    parent = &world->CreateObject("Helicopter");
    parent->transform().SetPosition(parent_at);
    parent->transform().SetEulerAngles({0.0f, yaw, 0.0f});
    child = &world->CreateObject("Tilt", parent);
    child->transform().SetLocalPosition(own);
    child->AddComponent<DrawnHeight>().scale_ = scale;
  }

  std::unique_ptr<World> world = MakeWorld();
  GameObject* parent;
  GameObject* child;
};

void ExpectNear(const Vector3& actual, const Vector3& expected, const std::string& what) {
  EXPECT_NEAR(actual.x, expected.x, kTolerance) << what;
  EXPECT_NEAR(actual.y, expected.y, kTolerance) << what;
  EXPECT_NEAR(actual.z, expected.z, kTolerance) << what;
}

TEST(DrawnHeight, DrawsTheParentsHeightScaledAndLeavesTheParentWhereItIs) {
  struct Case {
    const char* name;
    Vector3 parent_at;
    float yaw;
    Vector3 own;
    float scale;
    Vector3 drawn;  // the child's world place
  };
  const Case cases[] = {
      {"waiting on the ground", {3, 0, -11}, 0, {0, 1.5f, 0}, 0.075f, {3, 1.5f, -11}},
      {"at the rescue point", {3, 60, 4}, 0, {0, 1.5f, 0}, 0.075f, {3, 6.0f, 4}},
      {"halfway up, turned", {0, 30, 0}, 90, {0, 1.5f, 1}, 0.075f, {1, 3.75f, 0}},
      {"no compression", {0, 60, 0}, 0, {0, 1.5f, 0}, 1.0f, {0, 61.5f, 0}},
      {"pinned to the ground", {2, 60, 2}, 0, {0, 0.5f, 0}, 0.0f, {2, 0.5f, 2}},
  };
  for (const Case& c : cases) {
    Rig rig(c.parent_at, c.yaw, c.own, c.scale);
    RunFrames(*rig.world, 3);  // the same place every frame, not a lower one each time
    ExpectNear(rig.child->transform().position(), c.drawn, c.name);
    ExpectNear(rig.parent->transform().position(), c.parent_at, c.name);
  }
}

TEST(DrawnHeight, FollowsTheParentAndAPlaceAnAnimationSets) {
  Rig rig({0, 0, 0}, 0, {0, 1.5f, 0}, 0.1f);
  RunFrames(*rig.world, 1);
  rig.parent->transform().SetPosition({0, 40, 0});
  RunFrames(*rig.world, 1);
  ExpectNear(rig.child->transform().position(), {0, 5.5f, 0}, "after the climb");
  // An animation lifts the child 6 above its parent: drawn 6 above the compressed height.
  rig.child->transform().SetLocalPosition({0, 6, 0});
  RunFrames(*rig.world, 2);
  ExpectNear(rig.child->transform().position(), {0, 10, 0}, "lifted by an animation");
  rig.parent->transform().SetPosition({0, 0, 5});
  RunFrames(*rig.world, 1);
  ExpectNear(rig.child->transform().position(), {0, 6, 5}, "back on the ground");
}

}  // namespace
}  // namespace vellura::test
