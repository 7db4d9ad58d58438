// Reading Euler angles back: each in [0, 360), and a round trip through Euler()
// gives the same rotation (the same angles away from straight up or down).
#include <gtest/gtest.h>

#include <vector>

#include "engine/math/Quaternion.h"
#include "tests/engine/math/RotationExpect.h"

namespace vellura {
namespace {

using math_test::AngleDelta;
using math_test::SameRotation;

struct ReadBackCase {
  Vector3 euler;
  Vector3 expected;  // each in [0, 360)
};

class EulerReadBack : public ::testing::TestWithParam<ReadBackCase> {};

// Compares number by number rather than with SameRotation, which would accept -1.2 for 358.8 as
// the same rotation. The differences are plain ones, so a reading just under 360 where 0 is
// expected fails as well.
TEST_P(EulerReadBack, WrapsIntoZeroTo360) {
  const ReadBackCase& c = GetParam();
  const Vector3 got = Quaternion::Euler(c.euler).EulerAngles();
  EXPECT_NEAR(got.x, c.expected.x, 2e-3f);
  EXPECT_NEAR(got.y, c.expected.y, 2e-3f);
  EXPECT_NEAR(got.z, c.expected.z, 2e-3f);
}

// Inputs keep x within 90 degrees of level, so only whole turns separate an input from its
// reading: 400 - 360 = 40 and -370 + 720 = 350.
INSTANTIATE_TEST_SUITE_P(Quaternion, EulerReadBack,
                         ::testing::Values(
                             // A helicopter banking slightly left reads a roll just under 360.
                             ReadBackCase{{0.0f, 0.0f, -1.2f}, {0.0f, 0.0f, 358.8f}},
                             ReadBackCase{{0.0f, 30.0f, -1.2f}, {0.0f, 30.0f, 358.8f}},
                             ReadBackCase{{-30.0f, 0.0f, 0.0f}, {330.0f, 0.0f, 0.0f}},
                             ReadBackCase{{0.0f, -90.0f, 0.0f}, {0.0f, 270.0f, 0.0f}},
                             ReadBackCase{{10.0f, 400.0f, -370.0f}, {10.0f, 40.0f, 350.0f}},
                             ReadBackCase{{45.0f, 200.0f, 15.0f}, {45.0f, 200.0f, 15.0f}},
                             ReadBackCase{{0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}}));

// Floats near 360 are about 3e-5 apart, so -1e-5 + 360 rounds to exactly 360, while -1e-3 + 360
// stays below it. The bounds are therefore checked without a tolerance.
TEST(QuaternionEulerAngles, NeverReadsNegativeOr360) {
  for (float tiny : {-1e-3f, -1e-5f, -1e-7f, -1e-9f, 0.0f, 1e-9f}) {
    for (const Vector3& e : {Vector3{tiny, 0.0f, 0.0f}, Vector3{0.0f, tiny, 0.0f}, Vector3{0.0f, 0.0f, tiny},
                             Vector3{tiny, 360.0f + tiny, -360.0f + tiny}}) {
      const Vector3 got = Quaternion::Euler(e).EulerAngles();
      for (int i = 0; i < 3; ++i) {
        EXPECT_GE(got[i], 0.0f) << "input " << tiny << " axis " << i;
        EXPECT_LT(got[i], 360.0f) << "input " << tiny << " axis " << i;
      }
    }
  }
}

// Pitches away from +-90 read back as the same three angles.
TEST(QuaternionEulerAngles, RoundTripKeepsAnglesAwayFromStraightUp) {
  // AngleDelta works modulo 360, so y = -170 read back as 190 counts as no difference. The limits
  // for y and z are ten times wider than for x because near 90 a small error in the quaternion
  // shifts those two far more.
  for (float x : {-89.5f, -60.0f, -1.2f, 0.0f, 33.0f, 75.0f, 89.5f}) {
    for (float y : {-170.0f, -45.0f, 0.0f, 90.0f, 179.0f, 300.0f}) {
      for (float z : {-1.2f, 0.0f, 30.0f, 135.0f, 250.0f}) {
        const Vector3 got = Quaternion::Euler(x, y, z).EulerAngles();
        EXPECT_LT(AngleDelta(got.x, x), 2e-3f) << x << " " << y << " " << z;
        EXPECT_LT(AngleDelta(got.y, y), 2e-2f) << x << " " << y << " " << z;
        EXPECT_LT(AngleDelta(got.z, z), 2e-2f) << x << " " << y << " " << z;
      }
    }
  }
}

// Any rotation, including pitches at and next to +-90 where y and z trade off
// against each other, survives EulerAngles() -> Euler().
TEST(QuaternionEulerAngles, RoundTripKeepsRotationEverywhere) {
  // 135 and 260 lie past straight up or down, where the rotation has another triple with x nearer
  // level: (135, y, z) equals (45, y + 180, z + 180). So rotations are compared here, not angles.
  const std::vector<float> pitches{-90.0f, -89.99f, -89.9f, -89.5f, -45.0f, 0.0f,
                                   89.5f,  89.9f,   89.99f, 90.0f,  135.0f, 260.0f};
  for (float x : pitches) {
    for (float y : {-120.0f, 0.0f, 77.0f}) {
      for (float z : {-1.2f, 0.0f, 30.0f, 200.0f}) {
        const Quaternion q = Quaternion::Euler(x, y, z);
        EXPECT_TRUE(SameRotation(Quaternion::Euler(q.EulerAngles()), q, 2e-3)) << x << " " << y << " " << z;
      }
    }
  }
}

TEST(QuaternionEulerAngles, IgnoresTheQuaternionsScaleAndSign) {
  const Quaternion q = Quaternion::Euler(20.0f, 250.0f, 358.0f);
  // Tripled components make each product of two of them nine times larger, so angles read from
  // such products need the length divided out. Negating all four leaves the products unchanged.
  const Quaternion scaled{q.x * 3.0f, q.y * 3.0f, q.z * 3.0f, q.w * 3.0f};
  const Quaternion negated{-q.x, -q.y, -q.z, -q.w};
  for (const Quaternion& other : {scaled, negated}) {
    const Vector3 got = other.EulerAngles();
    EXPECT_NEAR(got.x, 20.0f, 2e-3f);
    EXPECT_NEAR(got.y, 250.0f, 2e-3f);
    EXPECT_NEAR(got.z, 358.0f, 2e-3f);
  }
}

}  // namespace
}  // namespace vellura
