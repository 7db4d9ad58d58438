// Product order, axis turns and Euler composition: the helicopters' heading and
// roll are built from these, so each sign and order is pinned with plain numbers.
#include <gtest/gtest.h>

#include "engine/math/Quaternion.h"
#include "tests/engine/math/RotationExpect.h"

namespace vellura {
namespace {

using math_test::NearVec;
using math_test::SameRotation;

const Vector3 kDown{0.0f, -1.0f, 0.0f};
const Vector3 kLeft{-1.0f, 0.0f, 0.0f};
const Vector3 kBack{0.0f, 0.0f, -1.0f};

struct TurnCase {
  float degrees;
  Vector3 axis;
  Vector3 input;
  Vector3 expected;
};

class AngleAxisTurns : public ::testing::TestWithParam<TurnCase> {};

// Left-handed, y up: a positive turn about y swings forward to the right, about
// x tips forward down, about z swings right up.
TEST_P(AngleAxisTurns, TurnsVectorTheGameWay) {
  const TurnCase& c = GetParam();
  EXPECT_TRUE(NearVec(Quaternion::AngleAxis(c.degrees, c.axis) * c.input, c.expected));
}

INSTANTIATE_TEST_SUITE_P(Quaternion, AngleAxisTurns,
                         ::testing::Values(TurnCase{90.0f, vec::kUp, vec::kForward, vec::kRight},
                                           TurnCase{-90.0f, vec::kUp, vec::kForward, kLeft},
                                           TurnCase{90.0f, vec::kRight, vec::kForward, kDown},
                                           TurnCase{90.0f, vec::kForward, vec::kRight, vec::kUp},
                                           TurnCase{180.0f, vec::kUp, vec::kForward, kBack},
                                           // The axis need not be unit length.
                                           TurnCase{90.0f, {0.0f, 5.0f, 0.0f}, vec::kForward, vec::kRight},
                                           TurnCase{120.0f, {1.0f, 1.0f, 1.0f}, vec::kRight, vec::kUp},
                                           // A zero axis turns nothing.
                                           TurnCase{90.0f, vec::kZero, vec::kForward, vec::kForward}));

TEST(QuaternionProduct, RightOperandIsAppliedFirst) {
  const Quaternion yaw = Quaternion::AngleAxis(90.0f, vec::kUp);
  const Quaternion pitch = Quaternion::AngleAxis(90.0f, vec::kRight);
  // Pitch first: forward tips down, and a yaw leaves down alone.
  EXPECT_TRUE(NearVec((yaw * pitch) * vec::kForward, kDown));
  // Yaw first: forward swings right, and a pitch leaves right alone.
  EXPECT_TRUE(NearVec((pitch * yaw) * vec::kForward, vec::kRight));

  const Quaternion a = Quaternion::AngleAxis(37.0f, {1.0f, 2.0f, -0.5f});
  const Quaternion b = Quaternion::AngleAxis(-71.0f, {-0.3f, 0.2f, 1.0f});
  const Vector3 v{0.4f, -1.5f, 2.0f};
  EXPECT_TRUE(NearVec((a * b) * v, a * (b * v)));
}

TEST(QuaternionProduct, InverseUndoesTheTurn) {
  const Quaternion q = Quaternion::Euler(25.0f, -140.0f, 63.0f);
  const Vector3 v{0.4f, -1.5f, 2.0f};
  EXPECT_TRUE(NearVec(q.Inverse() * (q * v), v));
  EXPECT_TRUE(SameRotation(q * q.Inverse(), Quaternion::Identity()));
}

TEST(QuaternionAngleAxis, HalfTurnsAndFullTurns) {
  const Vector3 axis{0.3f, -0.8f, 0.5f};
  EXPECT_TRUE(SameRotation(Quaternion::AngleAxis(-50.0f, axis), Quaternion::AngleAxis(50.0f, axis).Inverse()));
  EXPECT_TRUE(SameRotation(Quaternion::AngleAxis(360.0f, axis), Quaternion::Identity()));
  EXPECT_TRUE(SameRotation(Quaternion::AngleAxis(30.0f, axis) * Quaternion::AngleAxis(45.0f, axis),
                           Quaternion::AngleAxis(75.0f, axis)));
  EXPECT_NEAR(math_test::RotationGap(Quaternion::AngleAxis(135.0f, axis), Quaternion::Identity()), 135.0, 1e-3);
  EXPECT_NEAR(math_test::Norm(Quaternion::AngleAxis(135.0f, axis * 7.0f)), 1.0f, 1e-6f);
}

struct EulerCase {
  Vector3 euler;
  Vector3 input;
  Vector3 expected;
};

class EulerTurns : public ::testing::TestWithParam<EulerCase> {};

TEST_P(EulerTurns, AppliesZThenXThenY) {
  const EulerCase& c = GetParam();
  EXPECT_TRUE(NearVec(Quaternion::Euler(c.euler) * c.input, c.expected));
}

INSTANTIATE_TEST_SUITE_P(Quaternion, EulerTurns,
                         ::testing::Values(
                             // x before y: forward tips down first, then the yaw cannot move it.
                             EulerCase{{90.0f, 90.0f, 0.0f}, vec::kForward, kDown},
                             // z before y: right rolls up first, then the yaw cannot move it.
                             EulerCase{{0.0f, 90.0f, 90.0f}, vec::kRight, vec::kUp},
                             // z before x: right rolls up, then the pitch turns up to forward.
                             EulerCase{{90.0f, 0.0f, 90.0f}, vec::kRight, vec::kForward},
                             EulerCase{{0.0f, -90.0f, 0.0f}, vec::kForward, kLeft}));

TEST(QuaternionEuler, EqualsTheProductOfItsAxisTurns) {
  const Vector3 e{-33.0f, 121.0f, 17.5f};
  const Quaternion expected = Quaternion::AngleAxis(e.y, vec::kUp) * Quaternion::AngleAxis(e.x, vec::kRight) *
                              Quaternion::AngleAxis(e.z, vec::kForward);
  EXPECT_TRUE(SameRotation(Quaternion::Euler(e), expected, 1e-4));
  EXPECT_TRUE(SameRotation(Quaternion::Euler(e.x, e.y, e.z), expected, 1e-4));
}

}  // namespace
}  // namespace vellura
