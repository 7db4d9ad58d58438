#include <gtest/gtest.h>

#include <random>

#include "engine/physics/ColliderPose.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace vellura::test {
namespace {

void ExpectNear(const Vector3& got, const Vector3& want, const char* what) {
  EXPECT_NEAR(glm::length(got - want), 0.0f, 1e-3f) << what;
}

// Chains of turned, moved and scaled objects: the pose read in one walk must be
// what the transform itself says.
TEST(ColliderPoseTest, MatchesTheTransformOnRandomChains) {
  auto world = MakeWorld();
  std::mt19937 rng(3);
  std::uniform_real_distribution<float> pos(-5, 5), angle(0, 360), scale(0.3f, 3);
  std::uniform_int_distribution<int> depth(1, 4), coin(0, 1);
  for (int chain = 0; chain < 200; ++chain) {
    const bool even = coin(rng) == 1;  // ancestors scaled evenly, or not
    GameObject* o = nullptr;
    const int levels = depth(rng);
    for (int level = 0; level < levels; ++level) {
      o = &world->CreateObject("L", o);
      o->transform().SetLocalPosition({pos(rng), pos(rng), pos(rng)});
      o->transform().SetLocalRotation(Quaternion::Euler(angle(rng), angle(rng), angle(rng)));
      const float s = scale(rng);
      o->transform().SetLocalScale(even ? Vector3{s, s, s} : Vector3{s, scale(rng), scale(rng)});
    }
    // The object's own scale may always be uneven.
    o->transform().SetLocalScale({scale(rng), scale(rng), scale(rng)});
    const Vector3 off_center{pos(rng), pos(rng), pos(rng)};
    const Transform& t = o->transform();
    const glm::mat4 m = t.localToWorldMatrix();
    // A volume off the object's origin, and one on it (an object without a
    // parent has its own short way for that).
    for (const Vector3& center : {off_center, vec::kZero}) {
      const ColliderPose pose = ColliderPose::Of(t, center);
      ExpectNear(pose.center, t.TransformPoint(center), "center");
      for (int i = 0; i < 3; ++i) {
        // Each axis, stretched, is the matrix column when nothing skews; and it is
        // always of unit length and square to the others.
        if (even || levels == 1) ExpectNear(pose.axes[i] * pose.stretch[i], Vector3(m[i]), "axis");
        EXPECT_NEAR(glm::length(pose.axes[i]), 1.0f, 1e-4f);
        EXPECT_NEAR(vec::Dot(pose.axes[i], pose.axes[(i + 1) % 3]), 0.0f, 1e-4f);
        EXPECT_NEAR(pose.stretch[i], glm::length(Vector3(m[i])), 1e-3f * pose.stretch[i]);
      }
    }
  }
}

}  // namespace
}  // namespace vellura::test
