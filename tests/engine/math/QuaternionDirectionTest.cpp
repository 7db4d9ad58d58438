// Rotations made from directions: LookRotation and FromToRotation, including the
// awkward inputs the game feeds them (zero vectors, up parallel to forward).
#include <gtest/gtest.h>

#include "engine/math/Quaternion.h"
#include "tests/engine/math/RotationExpect.h"

namespace vellura {
namespace {

using math_test::NearVec;
using math_test::SameRotation;

TEST(QuaternionLookRotation, ZeroForwardIsIdentity) {
  // A helicopter sitting on its target looks along a zero vector.
  EXPECT_EQ(Quaternion::LookRotation(vec::kZero), Quaternion::Identity());
  EXPECT_EQ(Quaternion::LookRotation({0.0f, 1e-7f, 0.0f}, vec::kRight), Quaternion::Identity());
}

TEST(QuaternionLookRotation, MatchesTheEulerHeading) {
  EXPECT_TRUE(SameRotation(Quaternion::LookRotation(vec::kForward), Quaternion::Identity()));
  EXPECT_TRUE(SameRotation(Quaternion::LookRotation(vec::kRight), Quaternion::Euler(0.0f, 90.0f, 0.0f)));
  EXPECT_TRUE(SameRotation(Quaternion::LookRotation({0.0f, 0.0f, -4.0f}), Quaternion::Euler(0.0f, 180.0f, 0.0f)));
  EXPECT_TRUE(SameRotation(Quaternion::LookRotation({0.0f, -1.0f, 1.0f}), Quaternion::Euler(45.0f, 0.0f, 0.0f)));
  // An up to the right rolls the object onto its left side.
  EXPECT_TRUE(
      SameRotation(Quaternion::LookRotation(vec::kForward, vec::kRight), Quaternion::Euler(0.0f, 0.0f, 270.0f)));
}

class LookDirections : public ::testing::TestWithParam<Vector3> {};

// +z goes onto the (normalised) forward; +y stays square to it and leans toward
// up; +x is up x forward, as in any left-handed frame.
TEST_P(LookDirections, TurnsPlusZOntoForwardAndKeepsUp) {
  const Vector3 forward = GetParam();
  const Vector3 up{0.2f, 1.0f, -0.1f};
  const Quaternion q = Quaternion::LookRotation(forward, up);
  const Vector3 f = vec::Normalized(forward);
  EXPECT_TRUE(NearVec(q * vec::kForward, f));
  EXPECT_NEAR(math_test::Norm(q), 1.0f, 1e-5f);
  const Vector3 side = vec::Cross(up, f);
  if (vec::Length(side) > 1e-3f) {
    EXPECT_TRUE(NearVec(q * vec::kRight, vec::Normalized(side)));
    EXPECT_NEAR(vec::Dot(q * vec::kUp, f), 0.0f, 1e-5f);
    EXPECT_GT(vec::Dot(q * vec::kUp, up), 0.0f);
  }
}

INSTANTIATE_TEST_SUITE_P(Quaternion, LookDirections,
                         ::testing::Values(Vector3{0.0f, 0.0f, 1.0f}, Vector3{3.0f, 0.0f, 0.0f},
                                           Vector3{0.0f, 0.0f, -2.0f}, Vector3{1.0f, 1.0f, 1.0f},
                                           Vector3{-0.3f, 0.05f, -0.7f}, Vector3{0.001f, 0.0f, 0.002f},
                                           // Parallel to up: still faces forward.
                                           Vector3{0.2f, 1.0f, -0.1f}, Vector3{-0.4f, -2.0f, 0.2f},
                                           Vector3{0.0f, 5.0f, 0.0f}, Vector3{0.0f, -1.0f, 0.0f}));

TEST(QuaternionLookRotation, ForwardAlongWorldUpFacesIt) {
  EXPECT_TRUE(NearVec(Quaternion::LookRotation(vec::kUp) * vec::kForward, vec::kUp));
  EXPECT_TRUE(NearVec(Quaternion::LookRotation({0.0f, -3.0f, 0.0f}) * vec::kForward, {0.0f, -1.0f, 0.0f}));
}

struct FromToCase {
  Vector3 from;
  Vector3 to;
  float degrees;  // the angle between them: the turn must be the shortest one
};

class FromToRotations : public ::testing::TestWithParam<FromToCase> {};

TEST_P(FromToRotations, TurnsFromOntoToTheShortestWay) {
  const FromToCase& c = GetParam();
  const Quaternion q = Quaternion::FromToRotation(c.from, c.to);
  EXPECT_TRUE(NearVec(q * vec::Normalized(c.from), vec::Normalized(c.to)));
  EXPECT_NEAR(math_test::RotationGap(q, Quaternion::Identity()), c.degrees, 1e-2);
  EXPECT_NEAR(math_test::Norm(q), 1.0f, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(Quaternion, FromToRotations,
                         ::testing::Values(FromToCase{vec::kForward, vec::kRight, 90.0f},
                                           FromToCase{{0.0f, 0.0f, 3.0f}, {0.0f, 2.0f, 2.0f}, 45.0f},
                                           FromToCase{{1.0f, 2.0f, 3.0f}, {-2.0f, 0.5f, 1.0f}, 76.509465f},
                                           FromToCase{{1.0f, 1.0f, 0.0f}, {2.0f, 2.0f, 0.0f}, 0.0f},
                                           FromToCase{{1.0f, 0.0f, 0.0f}, {1.0f, 0.01f, 0.0f}, 0.572939f},
                                           // Small turns are still made, not rounded to nothing.
                                           FromToCase{{1.0f, 0.0f, 0.0f}, {1.0f, 0.001f, 0.0f}, 0.0572958f},
                                           FromToCase{{1.0f, 0.0f, 0.0f}, {-1.0f, 0.001f, 0.0f}, 179.942704f},
                                           FromToCase{{0.0f, 0.0f, 1.0f}, {3e-6f, 0.0f, -1.0f}, 180.0f},
                                           // Opposite directions: any half turn will do.
                                           FromToCase{vec::kRight, {-1.0f, 0.0f, 0.0f}, 180.0f},
                                           FromToCase{vec::kUp, {0.0f, -2.0f, 0.0f}, 180.0f},
                                           FromToCase{vec::kForward, {0.0f, 0.0f, -1.0f}, 180.0f},
                                           FromToCase{{1.0f, 1.0f, 1.0f}, {-1.0f, -1.0f, -1.0f}, 180.0f}));

TEST(QuaternionFromToRotation, ZeroVectorIsIdentity) {
  EXPECT_EQ(Quaternion::FromToRotation(vec::kZero, vec::kRight), Quaternion::Identity());
  EXPECT_EQ(Quaternion::FromToRotation(vec::kUp, vec::kZero), Quaternion::Identity());
}

}  // namespace
}  // namespace vellura
